#include "schedule/schedule_inputs.h"

namespace schedule {

ScheduleInputs ReadScheduleInputs(ScheduleWindow& window) {
  return {window.AmountText(),    window.RateText(),        window.PaymentText(),
          window.TotalText(),     window.InterestText(),    window.TermIndex(),
          window.TermEntryText(), window.MakerWebAddress(), window.Today()};
}

}  // namespace schedule
