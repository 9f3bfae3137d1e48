#pragma once

#include <windows.h>

#include <oaidl.h>

#include <chrono>
#include <functional>

#include "sheet/excel/com_handles.h"

namespace sheet::excel {

// Makes the application object, in the apartment of the thread that runs it.
using Creation = std::function<HRESULT(IDispatch** made)>;

// What came of a start: the application, handed to the calling thread, or why there is none;
// RPC_E_TIMEOUT where it did not come within the limit.
struct ExcelStart {
  ComPtr<IDispatch> application;
  HRESULT outcome = E_FAIL;
};

// Excel's start, bounded as every call to it is: a licence, safe-mode or activation prompt before
// Excel registers would hold the creation until COM gives up. The creation runs on a thread of
// its own while the calling thread, the window's, waits up to `limit` answering its messages; the
// application is handed over through a stream (CoMarshalInterThreadInterfaceInStream). One that
// comes after the limit is quit and let go of on the creating thread: nobody waits for it.
ExcelStart StartWithin(Creation create, std::chrono::milliseconds limit);

}  // namespace sheet::excel
