#pragma once

namespace ve::editor::texts {

// Message ids of the editor's string table texts.
inline constexpr int kNoObjectsSelected = 2510;
inline constexpr int kSearchTextNotFound = 2513;
inline constexpr int kSavedToFallback = 2584;
inline constexpr int kDocumentUnreadable = 2585;
inline constexpr int kNotSavedAnywhere = 2586;

// Captions of the search and replace dialogs.
inline constexpr int kReplaceCaption = 400;
inline constexpr int kFindWhat = 401;
inline constexpr int kReplaceWith = 402;
inline constexpr int kDirection = 403;
inline constexpr int kUp = 404;
inline constexpr int kDown = 405;
inline constexpr int kMatchCase = 406;
inline constexpr int kWholeWord = 407;
inline constexpr int kFindNext = 408;
inline constexpr int kReplace = 409;
inline constexpr int kReplaceAll = 410;
inline constexpr int kSearchCaption = 450;
inline constexpr int kClose = 13;

}  // namespace ve::editor::texts
