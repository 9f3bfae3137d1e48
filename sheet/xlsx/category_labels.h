#pragma once

// Whether the labels of a chart's category axis fit side by side. Where they do not, they are
// turned upright: spreadsheet applications then leave out what they cannot show apart, where
// labels lying side by side are drawn until they run together.
namespace sheet::xlsx {

// For `categories` categories numbered from 1, on a chart `chartWidth` points wide.
bool CategoryLabelsFitSideBySide(int categories, double chartWidth);

}  // namespace sheet::xlsx
