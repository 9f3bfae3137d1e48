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
// and the refusals that it was told to make.
struct FakeExcelState {
  FakeExcelRecord record;
  FakeLanguage language = FakeLanguage::Chinese;
  std::set<std::string> failing;  // members that answer with an error
  long busyAfter = 0;             // calls let through before the refusals begin
  long busyCalls = 0;             // calls then refused as busy
  long refuseRowsOver = 0;        // blocks of more rows than this are refused as busy
  long refuseBlocks = 0;          // how many such blocks are still to be refused
  std::set<IDispatch*> alive;     // the objects of the process, the control's included
  long objectsMade = 0;
  DWORD lastCall = 0;       // when a call last came, in ticks
  HANDLE client = nullptr;  // the process whose end ends the server
};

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

  // Answers the call with the object, which the caller then holds alone.
  static HRESULT Return(FakeCall& call, FakeAutomationObject* object);
  // Answers the call with a text.
  static HRESULT ReturnText(FakeCall& call, const std::string& text);
  // Refuses the call as Excel does, with its words for why.
  static HRESULT Raise(FakeCall& call, const std::string& description);
  // Writes down a property set on this object as "path.member" → the value as a text.
  void Note(const std::wstring& member, const VARIANT& value);

 protected:
  FakeExcelState& state_;

 private:
  struct Member {
    std::wstring name;
    Handler handler;
    std::vector<std::wstring> parameters;
  };
  const Member* MemberNamed(const wchar_t* name) const;
  std::map<DISPID, Member> members_;  // by the numbers of their names
  std::string path_;
  bool givenToProgram_;
  ULONG references_ = 0;
};

// The value of a variant as a text: "True", "20", "宋体".
std::string VariantText(const VARIANT& value);
// An argument as a caller gave it: a text only when it is one, a whole number when it converts to
// one; nothing when the argument was left out.
std::string ArgumentText(const VARIANT* argument);
std::optional<long> ArgumentWhole(const VARIANT* argument);
std::string Narrow(const std::wstring& wide);
