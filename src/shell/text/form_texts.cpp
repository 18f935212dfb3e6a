#include "shell/text/form_texts.h"

#include <cmath>
#include <cstdint>

#include "platform/forms/form.h"
#include "platform/host/variant.h"
#include "shell/text/get_text.h"

namespace ve::shell {

std::optional<std::int32_t> TextIdOfTag(std::string_view tag) {
  const std::optional<double> value = platform::ParseNumber(tag);
  if (!value || !std::isfinite(*value)) {
    return std::nullopt;
  }
  const double id = std::nearbyint(*value);
  if (id < static_cast<double>(INT32_MIN) || id > static_cast<double>(INT32_MAX)) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(id);
}

void SetzeFormTexte(std::int32_t lcid, platform::Form& frm) noexcept {
  try {
    if (const auto id = TextIdOfTag(frm.Tag())) {
      frm.SetCaption(GetText(lcid, *id));
    }
  } catch (...) {
    // The form keeps its caption; its controls are still translated.
  }
  try {
    for (platform::Control* control : frm.Controls()) {
      try {
        if (control == nullptr || !control->HasCaption()) {
          continue;
        }
        if (const auto id = TextIdOfTag(control->Tag())) {
          control->SetCaption(GetText(lcid, *id));
        }
      } catch (...) {
        // This control keeps its caption; the next one is taken.
      }
    }
  } catch (...) {
    // The collection itself could not be walked; what was done stays done.
  }
}

}  // namespace ve::shell
