#pragma once

#include <cstdint>

namespace ve::gui {

// Qt's own texts (the standard buttons of message boxes, the print dialog) in the add-in's
// language: English for the language id 1033, German for every other, as the add-in's texts.
// Replaces the translation an earlier call installed; true when Qt's texts are translated or
// need none.
bool UseQtTranslations(std::int32_t lcid);

}  // namespace ve::gui
