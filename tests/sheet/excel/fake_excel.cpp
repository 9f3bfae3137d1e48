#include "fake_excel.h"

#include <objbase.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "fake_excel_classes.h"
#include "sheet/excel/com_handles.h"

namespace {

// How long the stand-in's program may take to end once let go of.
constexpr DWORD kEndingWait = 10000;
// How often the person looks at the stand-in's screen.
constexpr DWORD kPersonLooks = 50;

std::wstring ClsidText(const CLSID& clsid) {
  wchar_t text[64] = {};
  StringFromGUID2(clsid, text, 64);
  return text;
}

bool WriteKey(HKEY root, const std::wstring& key, const std::wstring& value) {
  HKEY opened = nullptr;
  if (RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &opened, nullptr) !=
      ERROR_SUCCESS) {
    return false;
  }
  const bool written =
      RegSetValueExW(opened, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
  RegCloseKey(opened);
  return written;
}

// The default value of a key, none where the key or its value is not there.
std::optional<std::wstring> DefaultValue(HKEY root, const std::wstring& key) {
  wchar_t value[1024] = {};
  DWORD size = sizeof value;
  if (RegGetValueW(root, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  return value;
}

bool KeyExists(HKEY root, const std::wstring& key) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  RegCloseKey(opened);
  return true;
}

// The first key along the path that is not there yet; empty when every one is.
std::wstring FirstMissing(HKEY root, const std::wstring& path) {
  for (std::size_t end = path.find(L'\\');; end = path.find(L'\\', end + 1)) {
    const std::wstring key = path.substr(0, end);
    if (!KeyExists(root, key)) return key;
    if (end == std::wstring::npos) return {};
  }
}

HRESULT Invoke(IDispatch* object, const wchar_t* member, WORD flags, VARIANT* value,
               VARIANT* result) {
  DISPID id = 0;
  auto* name = const_cast<LPOLESTR>(member);
  if (const HRESULT found = object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id);
      FAILED(found)) {
    return found;
  }
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS parameters{value, value ? &put : nullptr, value ? 1u : 0u, value ? 1u : 0u};
  return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, result, nullptr,
                        nullptr);
}

VARIANT LongValue(long number) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = number;
  return v;
}

}  // namespace

ClassRegistration::~ClassRegistration() {
  for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) (*it)();
}

void ClassRegistration::Write(HKEY root, const std::wstring& key, const std::wstring& value) {
  const std::wstring made = FirstMissing(root, key);
  const auto old = DefaultValue(root, key);
  if (!WriteKey(root, key, value)) return;
  // The keys made go whole; a key that was there before, as the user's own or the system's,
  // keeps all it had and gets its old value back.
  if (!made.empty()) {
    undo_.push_back([root, made] { RegDeleteTreeW(root, made.c_str()); });
  } else if (old) {
    undo_.push_back([root, key, old = *old] { WriteKey(root, key, old); });
  } else {
    undo_.push_back([root, key] { RegDeleteKeyValueW(root, key.c_str(), nullptr); });
  }
}

void ClassRegistration::Set(const std::wstring& owner, const std::wstring& key,
                            const std::wstring& value) {
  Write(HKEY_CURRENT_USER, L"Software\\Classes\\" + owner + key, value);
  if (DefaultValue(HKEY_CLASSES_ROOT, owner + key) != value) {
    Write(HKEY_CLASSES_ROOT, owner + key, value);
  }
}

void ClassRegistration::Server(const CLSID& clsid, const std::wstring& program,
                               const std::wstring& switches) {
  Set(L"CLSID\\" + ClsidText(clsid), L"\\LocalServer32",
      L"\"" + program + L"\"" + (switches.empty() ? L"" : L" " + switches));
}

void ClassRegistration::ProgramName(const std::wstring& progId, const CLSID& clsid) {
  Set(progId, L"\\CLSID", ClsidText(clsid));
}

std::wstring ProgramFolder() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder = path;
  return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

namespace {

// The stand-in's program, started for the first test that asks for it and let go of when all
// tests have run, in the apartment that the whole test program shares.
class FakeExcelProgram final : public testing::Environment {
 public:
  void SetUp() override { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  void TearDown() override {
    if (control_) control_->Release();
    control_ = nullptr;
    if (server_) {
      WaitForSingleObject(server_, kEndingWait);
      CloseHandle(server_);
    }
    server_ = nullptr;
    classes_.reset();
    CoUninitialize();
  }

  IDispatch* Control() {
    if (control_ || classes_) return control_;
    classes_ = std::make_unique<ClassRegistration>();
    const std::wstring program = ProgramFolder() + L"fake_excel_server.exe";
    classes_->Server(kFakeExcelClsid, program);
    classes_->Server(kFakeExcelControlClsid, program);
    if (FAILED(CoCreateInstance(kFakeExcelControlClsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch,
                                reinterpret_cast<void**>(&control_)))) {
      control_ = nullptr;
      return nullptr;
    }
    VARIANT client = LongValue(static_cast<long>(GetCurrentProcessId()));
    Invoke(control_, L"Client", DISPATCH_PROPERTYPUT, &client, nullptr);
    return control_;
  }
  // The program's process, to wait for its end.
  void Watch(long processId) {
    if (!server_) server_ = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(processId));
  }

 private:
  std::unique_ptr<ClassRegistration> classes_;
  IDispatch* control_ = nullptr;
  HANDLE server_ = nullptr;
};

FakeExcelProgram* const kProgram =
    static_cast<FakeExcelProgram*>(testing::AddGlobalTestEnvironment(new FakeExcelProgram));

}  // namespace

FakeExcel::FakeExcel(const wchar_t* progId, FakeLanguage language) : control_(kProgram->Control()) {
  if (!control_) return;
  if (progId) name_.ProgramName(progId, kFakeExcelClsid);
  Invoke(control_, L"Reset", DISPATCH_METHOD, nullptr, nullptr);
  sheet::excel::Variant name =
      sheet::excel::TextVariant(language == FakeLanguage::English ? "English" : "Chinese");
  Set(L"Language", *name);
  kProgram->Watch(Record().processId);
  person_ = std::thread([this] { AnswerDialogs(); });
}

FakeExcel::~FakeExcel() {
  leaving_ = true;
  if (person_.joinable()) person_.join();
}

// In an apartment of its own, with a control of its own: the test's thread may be waiting on a
// call that the dialog holds up.
void FakeExcel::AnswerDialogs() {
  if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) return;
  IDispatch* control = nullptr;
  if (SUCCEEDED(CoCreateInstance(kFakeExcelControlClsid, nullptr, CLSCTX_LOCAL_SERVER,
                                 IID_IDispatch, reinterpret_cast<void**>(&control)))) {
    while (!leaving_) {
      sheet::excel::Variant up;
      if (SUCCEEDED(Invoke(control, L"DialogUp", DISPATCH_PROPERTYGET, nullptr, up.get())) &&
          (*up).vt == VT_I4 && (*up).lVal >= answerAfter_) {
        Invoke(control, L"DismissDialog", DISPATCH_METHOD, nullptr, nullptr);
      }
      Sleep(kPersonLooks);
    }
    control->Release();
  }
  CoUninitialize();
}

void FakeExcel::Set(const wchar_t* member, VARIANT value) {
  if (control_) Invoke(control_, member, DISPATCH_PROPERTYPUT, &value, nullptr);
}

namespace {

long BusyWay(FakeBusy how) {
  switch (how) {
    case FakeBusy::InException:
      return 1;
    case FakeBusy::InExceptionWCode:
      return 2;
    case FakeBusy::ByMessageFilter:
      break;
  }
  return 0;
}

}  // namespace

void FakeExcel::RefuseAsBusy(long after, long count, FakeBusy how) {
  Set(L"BusyInException", LongValue(BusyWay(how)));
  Set(L"BusyAfter", LongValue(after));
  Set(L"BusyCalls", LongValue(count));
}

void FakeExcel::RefuseAsBusyFor(long after, long milliseconds, FakeBusy how) {
  Set(L"BusyInException", LongValue(BusyWay(how)));
  Set(L"BusyAfter", LongValue(after));
  Set(L"BusyMilliseconds", LongValue(milliseconds));
}

void FakeExcel::RefuseCellsOfRows(long first, long last) {
  Set(L"RefuseCellsFrom", LongValue(first));
  Set(L"RefuseCellsTo", LongValue(last));
}

void FakeExcel::RefuseBlocksOver(long rows, long times) {
  Set(L"RefuseRowsOver", LongValue(rows));
  Set(L"RefuseBlocks", LongValue(times));
}

void FakeExcel::Fail(const std::string& members) {
  sheet::excel::Variant text = sheet::excel::TextVariant(members);
  Set(L"Failing", *text);
}

void FakeExcel::Block(const std::string& members) {
  sheet::excel::Variant text = sheet::excel::TextVariant(members);
  Set(L"Blocking", *text);
}

void FakeExcel::AnswerDialogsAfter(long milliseconds) { answerAfter_ = milliseconds; }

void FakeExcel::SetSheetsInNewWorkbook(long count) {
  Set(L"SheetsInNewWorkbook", LongValue(count));
}

void FakeExcel::SetListSeparator(const std::string& separator) {
  sheet::excel::Variant text = sheet::excel::TextVariant(separator);
  Set(L"ListSeparator", *text);
}

void FakeExcel::WithoutPrintCommunication() {
  if (control_) Invoke(control_, L"WithoutPrintCommunication", DISPATCH_METHOD, nullptr, nullptr);
}

namespace {

FakeExcelRecord RecordOf(IDispatch* control) {
  sheet::excel::Variant result;
  if (!control || FAILED(Invoke(control, L"Record", DISPATCH_PROPERTYGET, nullptr, result.get())) ||
      (*result).vt != VT_BSTR) {
    return {};
  }
  const auto record = Deserialized(
      sheet::excel::Utf8((*result).bstrVal, static_cast<int>(SysStringLen((*result).bstrVal))));
  return record.value_or(FakeExcelRecord{});
}

}  // namespace

FakeExcelRecord FakeExcel::Record() { return RecordOf(control_); }

FakeExcelRecord FakeExcel::RecordFromAnotherThread() {
  FakeExcelRecord record;
  std::thread([&record] {
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) return;
    IDispatch* control = nullptr;
    if (SUCCEEDED(CoCreateInstance(kFakeExcelControlClsid, nullptr, CLSCTX_LOCAL_SERVER,
                                   IID_IDispatch, reinterpret_cast<void**>(&control)))) {
      record = RecordOf(control);
      control->Release();
    }
    CoUninitialize();
  }).join();
  return record;
}
