#include "sheet/excel/excel_start.h"

#include <objbase.h>

#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "sheet/excel/message_wait.h"

namespace sheet::excel {

namespace {

constexpr LCID kUsEnglish = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);

// What the creating thread and the waiting one share; whichever ends last frees it.
struct Handover {
  Handover()
      : made(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
        taken(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  ~Handover() {
    CloseHandle(made);
    CloseHandle(taken);
  }
  Handover(const Handover&) = delete;
  Handover& operator=(const Handover&) = delete;

  std::mutex mutex;
  bool done = false;       // the creation has answered
  bool abandoned = false;  // the waiting thread went on without it
  HRESULT outcome = E_FAIL;
  IStream* stream = nullptr;  // the application, marshalled for the waiting thread
  HANDLE made;                // set once done
  HANDLE taken;               // set once the waiting thread has the application out of the stream
};

// An Excel that started late holds no workbook, so its quit asks nothing; were it refused, the
// release alone still lets an Excel that nobody shows end.
void QuitAndRelease(IDispatch* application) {
  DISPID quit = DISPID_UNKNOWN;
  auto* name = const_cast<LPOLESTR>(L"Quit");
  if (SUCCEEDED(application->GetIDsOfNames(IID_NULL, &name, 1, kUsEnglish, &quit))) {
    DISPPARAMS none{};
    application->Invoke(quit, IID_NULL, kUsEnglish, DISPATCH_METHOD, &none, nullptr, nullptr,
                        nullptr);
  }
  application->Release();
}

// The creating thread: in the process's multithreaded apartment, which needs no messages; it
// stays until the waiting thread has the application, whose stream its apartment marshalled.
void Create(const std::shared_ptr<Handover>& handover, const Creation& create) {
  const HRESULT initialized = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  IDispatch* application = nullptr;
  HRESULT outcome = initialized;
  if (SUCCEEDED(initialized)) outcome = create(&application);
  if (FAILED(outcome)) application = nullptr;
  std::unique_lock lock(handover->mutex);
  if (handover->abandoned) {
    lock.unlock();
    if (application) QuitAndRelease(application);
  } else {
    if (application) {
      outcome =
          CoMarshalInterThreadInterfaceInStream(IID_IDispatch, application, &handover->stream);
    }
    handover->outcome = outcome;
    handover->done = true;
    SetEvent(handover->made);
    const bool handed = handover->stream != nullptr;
    lock.unlock();
    if (handed) WaitForSingleObject(handover->taken, INFINITE);
    if (application) application->Release();
  }
  if (SUCCEEDED(initialized)) CoUninitialize();
}

}  // namespace

ExcelStart StartWithin(Creation create, std::chrono::milliseconds limit) {
  auto handover = std::make_shared<Handover>();
  std::thread(Create, handover, std::move(create)).detach();
  WaitAnsweringMessagesFor(handover->made, limit);

  std::lock_guard lock(handover->mutex);
  if (!handover->done) {
    handover->abandoned = true;
    return {{}, RPC_E_TIMEOUT};
  }
  ExcelStart start{{}, handover->outcome};
  if (handover->stream) {
    IDispatch* application = nullptr;
    start.outcome =
        CoGetInterfaceAndReleaseStream(std::exchange(handover->stream, nullptr), IID_IDispatch,
                                       reinterpret_cast<void**>(&application));
    if (SUCCEEDED(start.outcome)) start.application = ComPtr<IDispatch>::Adopt(application);
    SetEvent(handover->taken);
  }
  return start;
}

}  // namespace sheet::excel
