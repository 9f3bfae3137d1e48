#pragma once

#include <array>
#include <string>
#include <variant>

#include "calc/loan_figures.h"
#include "calc/number_conventions.h"

namespace calc {

// The monthly payment per 万 for each term, indexed by its years 1 to 30 (entry 0 is unused).
using TermRateTable = std::array<double, kTermCount + 1>;

// The table at the monthly rate `rateText` in percent, by the same arithmetic as the figures.
std::variant<TermRateTable, LoanFailure> FillTermRateTable(
    const std::string& rateText, const NumberConventions& conventions = {});

}  // namespace calc
