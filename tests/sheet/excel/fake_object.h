#pragma once

// What every object of the fake Excel is built on: reference counting, member names looked up
// as Excel looks them up, and calls handed on by name.
#include <windows.h>

#include <oaidl.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

struct FakeExcelRecord;

std::string Text(const VARIANT* v);
long Number(const VARIANT* v);

// Reference counting, and the one interface besides IUnknown that the object offers.
template <typename Interface, const IID& kInterface>
class Counted : public Interface {
 public:
  virtual ~Counted() = default;

  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == kInterface) {
      *out = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 private:
  ULONG references_ = 0;
};

// Which sheet, and which cells of it, an object stands for; the fake's sheets are numbered in the
// order they were made, from 1, and a whole sheet has no address.
struct FakePlace {
  int sheet = 0;
  std::string address;
};

// The automation object behind every fake: names to numbers, calls to `Call`, and a count of
// the objects alive. As in Excel, a member name has the same number on every kind of object, and
// so has each named argument the program uses.
class FakeObject : public Counted<IDispatch, IID_IDispatch> {
 public:
  FakeObject(FakeExcelRecord& record, std::vector<std::wstring> members);
  ~FakeObject() override;

  STDMETHODIMP GetTypeInfoCount(UINT* count) override;
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override;
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                      EXCEPINFO*, UINT*) override;

  // The number of a member or argument name, whatever the case of its letters.
  static DISPID IdOf(const std::wstring& name);
  virtual std::optional<FakePlace> Place() const { return std::nullopt; }

  // Hands the new object to the caller, or deletes it where the caller takes no result.
  static HRESULT Return(FakeObject* object, VARIANT* result);

 protected:
  virtual HRESULT Call(const std::wstring& member, const VARIANT* assigned,
                       const std::vector<const VARIANT*>& arguments,
                       const std::map<DISPID, const VARIANT*>& named, VARIANT* result) = 0;

  FakeExcelRecord& record_;

 private:
  std::vector<std::wstring> members_;
};

// Where the object passed as an argument stands, when it is one of the fake's own.
std::optional<FakePlace> PlaceOf(const VARIANT* v);
