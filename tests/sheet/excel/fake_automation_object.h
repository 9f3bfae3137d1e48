#pragma once

// The base of every object of the stand-in's process: an automation object whose members are
// looked up by name and answered by handlers, with what the process shares. Further kinds of
// objects derive from it in files of their own, and may add members to the objects made here.
#include <windows.h>

#include <oaidl.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fake_excel_language.h"
#include "fake_excel_record.h"

// What the objects of the stand-in's process share: the record, the language that it speaks,
// the refusals and dialogs that it was told of, and the application's own settings.
struct FakeExcelState {
  // How a call is turned away as busy: by the message filter, or as Excel's own answer in the
  // exception, its code in scode or in wCode.
  enum Busy : long { kByFilter = 0, kInScode = 1, kInWCode = 2 };

  FakeExcelRecord record;
  FakeLanguage language = FakeLanguage::Chinese;
  // Members, by name alone or after their object's path ("Add", "Workbooks.Add"), that answer
  // with an error, and those whose call, once taken, a dialog holds up.
  std::set<std::string> failing;
  std::set<std::string> blocking;
  // Members carried out and answered as a call its caller cancelled, named likewise.
  std::set<std::string> cancelled;
  long dieAtRow = 0;  // the process dies when cells of this row are put; 0 for never
  // Excel's main window, hidden until it is shown; the stand-in's is one for messages only.
  HWND mainWindow = nullptr;
  long busyAfter = 0;         // calls let through before the refusals begin
  long busyCalls = 0;         // calls then refused as busy
  long busyMilliseconds = 0;  // or for how long every call is then refused as busy
  DWORD busySince = 0;        // when that spell began, in ticks; 0 before it
  long busyInException = 0;   // how, a Busy
  long refuseRowsOver = 0;    // blocks of more rows than this are refused as busy
  long refuseBlocks = 0;      // how many such blocks are still to be refused
  long refuseCellsFrom = 0;   // values put into cells of these rows are refused for good;
  long refuseCellsTo = 0;     // 0 and 0 for none
  long refuseCellsSheet = 0;  // on the sheet of this number, 0 for every sheet
  bool dialogUp = false;      // until the test answers it, as a person would
  DWORD dialogShown = 0;      // when, in ticks
  // The call that the message filter turned away last, which Wine's COM hands over all the same.
  IUnknown* refusedCall = nullptr;
  long sheetsInNewWorkbook = 1;  // the user's setting, which a plain Workbooks.Add follows
  // The list separator of the user's regional settings, by which Excel parts a list's choices.
  std::string listSeparator = ",";
  // An Excel 2007, which has no Application.PrintCommunication.
  bool withoutPrintCommunication = false;
  // While off, the page set-ups wait, by sheet, until it is on again.
  bool printCommunication = true;
  std::map<int, std::map<std::string, std::string>> pagesWaiting;
  bool displayAlerts = true;
  bool visible = false;
  bool userControl = false;
  // The record as the workbook was when made or last marked saved, to tell whether it changed
  // since; none where it was marked unsaved.
  std::optional<FakeExcelRecord> savedAs;
  std::set<IDispatch*> alive;  // the objects of the process, the control's included
  long objectsMade = 0;
  // Of those alive, the ones in answers whose callers gave up on them: no one lets go of them.
  long dropped = 0;
  long droppedBefore = 0;   // of them, those of tests before
  DWORD lastCall = 0;       // when a call last came, in ticks
  HANDLE client = nullptr;  // the process whose end ends the server
};

// Excel's own codes in the exceptions it raises: a method that failed, and busy.
inline constexpr SCODE kFakeExcelError = static_cast<SCODE>(0x800A03EC);
inline constexpr SCODE kFakeExcelBusy = static_cast<SCODE>(0x800AC472);

// The record of the sheet numbered `sheet`.
inline FakeExcelSheet& SheetRecord(FakeExcelState& state, int sheet) {
  return state.record.workbook.sheets[sheet];
}

// Counts a member call of the program against the busy spell the stand-in was told of: whether
// it is turned away as busy.
bool TurnAwayAsBusy(FakeExcelState& state);

// One call as a member's handler sees it.
struct FakeCall {
  LCID locale;
  const VARIANT* assigned;                       // the value of a property put; null otherwise
  std::vector<const VARIANT*> arguments;         // positional, the first first
  std::map<std::wstring, const VARIANT*> named;  // by the names the member declared
  VARIANT* result;
  EXCEPINFO* exception;
};

class FakeAutomationObject : public IDispatch {
 public:
  using Handler = std::function<HRESULT(FakeCall&)>;

  // `path` names the object in the record ("A1:K1.Characters(1,60).Font"). An object that the
  // program is given counts among the record's live objects, and its calls are recorded,
  // refused and failed as the state says; the test's own control is none of these.
  FakeAutomationObject(FakeExcelState& state, std::string path, bool givenToProgram = true);
  virtual ~FakeAutomationObject();
  FakeAutomationObject(const FakeAutomationObject&) = delete;
  FakeAutomationObject& operator=(const FakeAutomationObject&) = delete;

  STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
  STDMETHODIMP_(ULONG) AddRef() override;
  STDMETHODIMP_(ULONG) Release() override;
  STDMETHODIMP GetTypeInfoCount(UINT* count) override;
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override;
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID locale, WORD flags, DISPPARAMS* parameters,
                      VARIANT* result, EXCEPINFO* exception, UINT*) override;

  // A member by its name, case aside; `parameters` are the names of its named arguments. As in
  // Excel's type library, a name has the same number on every kind of object, whether it names a
  // member or a named argument: a client may look a name up once and use the number on any
  // object that answers to it.
  void AddMember(const std::wstring& name, Handler handler,
                 std::vector<std::wstring> parameters = {});
  const std::string& Path() const { return path_; }
  FakeExcelState& State() { return state_; }
  // Where in the workbook the object stands: a sheet, or cells of one; none for other objects.
  virtual std::optional<FakePlace> Place() const { return std::nullopt; }
  // The object of this process that an argument holds; none for anything else, proxies of other
  // processes' objects among them.
  FakeAutomationObject* Own(const VARIANT* argument) const;

  // Whether the program holds the object and its calls count; no longer, once it was handed
  // over in an answer that its caller may have given up on.
  bool GivenToProgram() const { return givenToProgram_; }
  void Disown();

  // Answers the call with the object, which the caller then holds alone.
  static HRESULT Return(FakeCall& call, FakeAutomationObject* object);
  // Answers the call with a text.
  static HRESULT ReturnText(FakeCall& call, const std::string& text);
  // Refuses the call as Excel does, with its words for why.
  static HRESULT Raise(FakeCall& call, const std::string& description);
  // Refuses a call with Excel's own code and words, in the exception as Excel puts them: the code
  // in scode, or with `inWCode` as its last four digits in wCode, scode 0.
  static HRESULT Raise(EXCEPINFO* exception, SCODE code, const std::string& description,
                       bool inWCode = false);

 protected:
  FakeExcelState& state_;

 private:
  struct Member {
    std::wstring name;
    Handler handler;
    std::vector<std::wstring> parameters;
  };
  const Member* MemberNamed(const wchar_t* name) const;
  // Whether the members name this one, alone or after the object's path.
  bool Names(const std::set<std::string>& members, const std::string& name) const;
  std::map<DISPID, Member> members_;  // by the numbers of their names
  std::string path_;
  bool givenToProgram_;
  bool dropped_ = false;
  ULONG references_ = 0;
};

// The value of a variant as a text: "True", "20", "宋体".
std::string VariantText(const VARIANT& value);
// An argument as a caller gave it: a text only when it is one, a whole number or a number when it
// converts to one; nothing when the argument was left out.
std::string ArgumentText(const VARIANT* argument);
std::optional<long> ArgumentWhole(const VARIANT* argument);
std::optional<double> ArgumentNumber(const VARIANT* argument);
std::string Narrow(const std::wstring& wide);
