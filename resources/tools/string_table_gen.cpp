// Turns strings.tsv (UTF-8, with the file's own escapes) into a C++ source that holds the
// table as Windows-1252 bytes. Build-time tool: any doubt about the data stops the build with
// the file name and line, so that a broken table never reaches the program.

#include <iconv.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr int kEnglishOffset = 10000;
constexpr int kEndOfEnglish = 20000;

class DataError : public std::runtime_error {
 public:
  DataError(int line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what) {}
};

class Utf8ToCp1252 {
 public:
  Utf8ToCp1252() : cd_(iconv_open("WINDOWS-1252", "UTF-8")) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error("iconv cannot convert UTF-8 to WINDOWS-1252");
    }
  }
  ~Utf8ToCp1252() { iconv_close(cd_); }
  Utf8ToCp1252(const Utf8ToCp1252&) = delete;
  Utf8ToCp1252& operator=(const Utf8ToCp1252&) = delete;

  // Empty optional when the text is not valid UTF-8 or holds a character outside the code page.
  std::optional<std::string> Convert(const std::string& utf8) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string in = utf8;
    std::string out(in.size() + 1, '\0');  // never longer than the UTF-8 input
    char* in_ptr = in.data();
    std::size_t in_left = in.size();
    char* out_ptr = out.data();
    std::size_t out_left = out.size();
    if (iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1)) {
      return std::nullopt;
    }
    out.resize(out.size() - out_left);
    return out;
  }

 private:
  iconv_t cd_;
};

std::string DecodeEscapes(std::string_view raw, int line) {
  std::string text;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (c == '\t') {
      throw DataError(line, "raw tab inside a text; write it as \\t");
    }
    if (c == '\r') {
      throw DataError(line, "raw carriage return; the file must use LF line ends");
    }
    if (c != '\\') {
      text += c;
      continue;
    }
    if (i + 1 >= raw.size()) {
      throw DataError(line, "backslash at the end of the line");
    }
    switch (raw[++i]) {
      case 'r':
        text += '\r';
        break;
      case 'n':
        text += '\n';
        break;
      case 't':
        text += '\t';
        break;
      case 's':
        text += ' ';
        break;
      case '\\':
        text += '\\';
        break;
      default:
        throw DataError(line, std::string("unknown escape \\") + raw[i]);
    }
  }
  return text;
}

int ParseId(std::string_view digits, int line) {
  if (digits.empty() || digits.size() > 5) {
    throw DataError(line, "expected a decimal id of 1 to 5 digits before the tab");
  }
  int id = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') {
      throw DataError(line, "expected a decimal id before the tab");
    }
    id = id * 10 + (c - '0');
  }
  return id;
}

std::map<int, std::string> ReadTable(std::istream& in) {
  Utf8ToCp1252 converter;
  std::map<int, std::string> table;
  std::string raw_line;
  int line = 0;
  int last_german = -1;
  int previous_id = -1;  // id of the text line just before, to keep each English after its German
  while (std::getline(in, raw_line)) {
    ++line;
    if (raw_line.empty() || raw_line[0] == '#') {
      previous_id = -1;
      continue;
    }
    const std::size_t tab = raw_line.find('\t');
    if (tab == std::string::npos) {
      throw DataError(line, "missing tab between id and text");
    }
    const int id = ParseId(std::string_view(raw_line).substr(0, tab), line);
    const std::string_view raw_text = std::string_view(raw_line).substr(tab + 1);
    if (raw_text.empty()) {
      throw DataError(line, "empty text");
    }
    if (raw_text.back() == ' ') {
      throw DataError(line, "blank at the end of the text; write it as \\s");
    }
    if (id < kEnglishOffset) {
      if (id <= last_german) {
        throw DataError(line, "German ids must ascend through the file");
      }
      last_german = id;
    } else if (id < kEndOfEnglish) {
      if (previous_id != id - kEnglishOffset) {
        throw DataError(line, "an English text must directly follow its German text " +
                                  std::to_string(id - kEnglishOffset));
      }
    } else {
      throw DataError(line, "ids end at " + std::to_string(kEndOfEnglish - 1));
    }
    std::optional<std::string> bytes = converter.Convert(DecodeEscapes(raw_text, line));
    if (!bytes) {
      throw DataError(line, "text is not UTF-8 or has a character outside Windows-1252");
    }
    table.emplace(id, std::move(*bytes));
    previous_id = id;
  }
  return table;
}

// Octal escapes for everything outside plain printable ASCII: they take at most three digits,
// so a following digit can never be swallowed into the escape.
std::string CppLiteral(const std::string& bytes) {
  std::string out = "\"";
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F && c != '"' && c != '\\' && c != '?') {
      out += c;
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", u);
      out += buf;
    }
  }
  out += '"';
  return out;
}

std::string RenderSource(const std::map<int, std::string>& table) {
  std::ostringstream out;
  out << "// Generated by ve_string_table_gen from resources/strings.tsv. Do not edit.\n"
      << "#include \"resources/string_table.h\"\n\n"
      << "namespace ve::resources {\n"
      << "namespace {\n\n"
      << "constexpr ResourceText kTexts[] = {\n";
  for (const auto& [id, bytes] : table) {
    out << "    {" << id << ", std::string_view(" << CppLiteral(bytes) << ", " << bytes.size()
        << ")},\n";
  }
  out << "};\n\n"
      << "}  // namespace\n\n"
      << "std::span<const ResourceText> AllResourceTexts() { return kTexts; }\n\n"
      << "}  // namespace ve::resources\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: ve_string_table_gen <strings.tsv> <output.cpp>\n";
    return 2;
  }
  const std::string input = argv[1];
  const std::string output = argv[2];
  try {
    std::ifstream in(input, std::ios::binary);
    if (!in) {
      throw std::runtime_error("cannot open");
    }
    const std::string source = RenderSource(ReadTable(in));
    // Written under a temporary name first, so a failed run never leaves half a table behind.
    const std::string temp = output + ".tmp";
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out << source;
      if (!out.flush()) {
        throw std::runtime_error("cannot write " + temp);
      }
    }
    if (std::rename(temp.c_str(), output.c_str()) != 0) {
      std::remove(temp.c_str());
      throw std::runtime_error("cannot write " + output);
    }
  } catch (const std::exception& e) {
    std::cerr << input << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}
