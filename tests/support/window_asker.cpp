#include "support/window_asker.h"

namespace {

constexpr UINT kPatience = 500;  // milliseconds
constexpr DWORD kBetweenAsks = 100;

}  // namespace

WindowAsker::WindowAsker(HWND window) {
  asker_ = std::thread([this, window] {
    while (!stopping_) {
      if (answers_.asked > 0 && GetUpdateRect(window, nullptr, FALSE)) ++answers_.unpainted;
      DWORD_PTR result = 0;
      ++answers_.asked;
      if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kPatience, &result)) {
        ++answers_.unanswered;
      }
      InvalidateRect(window, nullptr, FALSE);
      Sleep(kBetweenAsks);
    }
  });
}

WindowAsker::~WindowAsker() { Stop(); }

WindowAsker::Answers WindowAsker::Stop() {
  stopping_ = true;
  if (asker_.joinable()) asker_.join();
  return answers_;
}
