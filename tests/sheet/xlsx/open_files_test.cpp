// The program writes one workbook after another for as long as it runs: none keeps a file open
// once it is written, or the program could open no file after some hundred presses. The process
// is allowed few open files, so that a file left open shows within a few workbooks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "sheet/xlsx/xlsx_writer.h"
#include "support/recording_log.h"

#ifdef _WIN32
#include <cstdio>
#else
#include <sys/resource.h>
#endif

namespace sheet::xlsx {
namespace {

// Few more files than are open now, until it goes.
class FewOpenFiles {
 public:
#ifdef _WIN32
  // The C library's streams, which hold the files; 20 is the least it allows.
  FewOpenFiles() : before_(_getmaxstdio()) { _setmaxstdio(32); }
  ~FewOpenFiles() { _setmaxstdio(before_); }

 private:
  int before_;
#else
  FewOpenFiles() {
    getrlimit(RLIMIT_NOFILE, &before_);
    const auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                    std::filesystem::directory_iterator());
    rlimit few = before_;
    few.rlim_cur = static_cast<rlim_t>(open) + 24;
    setrlimit(RLIMIT_NOFILE, &few);
  }
  ~FewOpenFiles() { setrlimit(RLIMIT_NOFILE, &before_); }

 private:
  rlimit before_{};
#endif
};

struct WorkbookCase {
  const char* name;
  CellArea merge;
  bool secondSheetHasCells;
};

// A sheet of figures and a second one, without cells as the schedule's chart stands on a sheet of
// its own, or with them; with merges in one row or across rows. The writer uses libxlsxwriter's
// constant memory mode only for one-row merges and sheets that all have cells.
class OpenFiles : public testing::TestWithParam<WorkbookCase> {};

TEST_P(OpenFiles, NoneStaysOpenFromOneWorkbookToTheNext) {
  Workbook book;
  Sheet& figures = book.sheets.emplace_back();
  for (int row = 1; row <= 3; ++row) figures.At(row, 1).value = row * 1.5;
  figures.merges.push_back(GetParam().merge);
  Sheet& second = book.sheets.emplace_back();
  if (GetParam().secondSheetHasCells) second.At(1, 1).value = 2.5;
  const auto file = std::filesystem::temp_directory_path() /
                    (std::string("open-files-") + GetParam().name + ".xlsx");

  const FewOpenFiles few;
  RecordingLog log;
  for (int workbook = 1; workbook <= 60; ++workbook) {
    ASSERT_TRUE(WriteXlsx(book, file, log))
        << "workbook " << workbook << ": " << testing::PrintToString(log.reasons);
  }
  std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(
    Workbooks, OpenFiles,
    testing::Values(WorkbookCase{"OneRowMergeAndASheetWithoutCells", {1, 2, 1, 3}, false},
                    WorkbookCase{"TwoRowMergeAndASheetWithoutCells", {1, 2, 2, 3}, false},
                    WorkbookCase{"OneRowMergeAndCellsOnEverySheet", {1, 2, 1, 3}, true}),
    [](const testing::TestParamInfo<WorkbookCase>& workbook) { return workbook.param.name; });

}  // namespace
}  // namespace sheet::xlsx
