#pragma once

// How the stand-in for Excel reads what it is given, in one of two languages, as an English or a
// Chinese Excel on matching regional settings does; written apart from the program's own readers
// so that the two are not right or wrong together.
#include <windows.h>

#include <optional>
#include <string>

#include "sheet/cell_value.h"

enum class FakeLanguage { English, Chinese };

// The language a call's locale asks for: English or Chinese, or the stand-in's own for the
// user's and the system's default locale; none for a language it does not know.
std::optional<FakeLanguage> LanguageOfLocale(LCID locale, FakeLanguage own);

// What a cell holds when the text is typed into it: a number, or a currency amount with the
// format that the typing gives it (only the Chinese reader knows the yuan sign), or the text.
struct FakeTyped {
  sheet::CellValue value;
  std::string format;  // empty: the cell keeps its own
};
FakeTyped TypedIn(const std::string& text, FakeLanguage language);

// A number format written with the words of the language ("[Red]", "General"; "[红色]",
// "G/通用格式"), in the language-independent form; none when it holds a word of the other
// language, leaves a quotation or a bracket open, or writes its decimals with a comma
// ("#.##0,00"), which neither language's Excel here takes.
std::optional<std::string> IndependentNumberFormat(const std::string& format,
                                                   FakeLanguage language);

// Bold and italic of a font style named in the language.
struct FakeFontStyle {
  bool bold;
  bool italic;
};
std::optional<FakeFontStyle> FontStyleIn(const std::string& style, FakeLanguage language);

// Whether Range.Formula takes the text as a formula: English, whatever Excel's language, so its
// arguments part by commas, never by the semicolons of a language whose list separator that is,
// and its parentheses and quotations close.
bool TakesAsFormula(const std::string& formula);

// What a language-independent format shows a number as, for what Value gives back.
bool ShowsDate(const std::string& format);
bool ShowsCurrency(const std::string& format);

// The short date that Excel gives a date typed or set alone into a cell of the General format.
inline constexpr const char* kFakeShortDate = "m/d/yyyy";
