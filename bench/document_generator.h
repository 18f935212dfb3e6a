#pragma once

// Large definition documents for the benchmarks.
//
//   ve::bench::GeneratedDocument doc = ve::bench::GenerateDefinitionDocument();
//   doc.text         about 10 MB of Windows-1252 text with CR LF line ends
//   doc.definitions  about 100 000 definitions of mixed object types
//
// The definitions are written in the three layouts of the field writer (half multi-line
// formatted, a quarter each single line and multi-line unformatted), in blocks separated by one
// empty line; about one in ten is inactive (";" instead of "$"). Every definition's comment holds
// `kCommonWord` once, so a search for it finds exactly `definitions` matches. The field lists are
// representative of the object types, not their exact field tables. The same options always give
// the same text.

#include <cstddef>
#include <cstdint>
#include <string>

namespace ve::bench {

inline constexpr const char* kCommonWord = "Messwert";

struct DocumentOptions {
  // The text grows definition by definition until it holds at least this many bytes.
  std::size_t target_bytes = 10u << 20;
  std::uint32_t seed = 20270101;
  // Share of inactive definitions, in percent.
  int inactive_percent = 10;
  // Definitions per block: from 1 to this many.
  int max_block_size = 12;
};

struct GeneratedDocument {
  std::string text;
  std::size_t definitions = 0;
  std::size_t inactive = 0;
  std::size_t blocks = 0;
  std::size_t per_layout[3] = {0, 0, 0};
};

GeneratedDocument GenerateDefinitionDocument(const DocumentOptions& options = {});

}  // namespace ve::bench
