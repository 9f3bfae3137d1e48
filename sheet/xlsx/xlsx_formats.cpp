#include "sheet/xlsx/xlsx_formats.h"

#include <cstdint>
#include <string>

namespace sheet::xlsx {

namespace {

// The built-in format that shows a date in the reader's own short date form.
constexpr std::uint8_t kShortDateFormatIndex = 14;

}  // namespace

lxw_format* MakeFormat(lxw_workbook* workbook, const FormatKey& key) {
  lxw_format* format = workbook_add_format(workbook);
  if (key.shortDate || key.numberFormat == kShortDateFormat) {
    format_set_num_format_index(format, kShortDateFormatIndex);
  } else if (!key.numberFormat.empty()) {
    format_set_num_format(format, std::string(key.numberFormat).c_str());
  }
  const Alignment& a = key.alignment;
  if (a.wrapText.value_or(false)) format_set_text_wrap(format);
  if (a.orientation.value_or(0) != 0) {
    format_set_rotation(format, static_cast<std::int16_t>(*a.orientation));
  }
  if (a.shrinkToFit.value_or(false)) format_set_shrink(format);
  const Font& f = key.font;
  if (f.name) format_set_font_name(format, f.name->c_str());
  if (f.size) format_set_font_size(format, *f.size);
  if (f.bold.value_or(false)) format_set_bold(format);
  if (f.italic.value_or(false)) format_set_italic(format);
  if (key.fill) {
    format_set_pattern(format, LXW_PATTERN_SOLID);
    format_set_bg_color(format, *key.fill);
  }
  return format;
}

}  // namespace sheet::xlsx
