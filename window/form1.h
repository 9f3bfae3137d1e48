#pragma once

#include <QWidget>

#include "loan_figures.h"
#include "number_conventions.h"

class DesktopServices;
namespace sheet {
class XlAutomation;
}
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The calculator's one window. Its controls hold the program's whole state: the inputs and the
// figures are their texts, the term is the list's selection, and the title line is Label8.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  Form1(DesktopServices& desktop, sheet::XlAutomation& spreadsheet,
        loan::NumberConventions conventions, QWidget* parent = nullptr);

  // The start-up, run once before the window is first shown.
  void Load();

  // Shows the window centred on its screen.
  void ShowCentred();

  // What a click of Command3 does: the figures for the inputs as they stand.
  void Recalculate();

  // Opens the maker's home page in the user's browser without waiting for it.
  void OpenMakerWebPage();

  QLabel* const Label1;
  QLineEdit* const Text1;
  QLabel* const Label7;
  QLabel* const Label2;
  QComboBox* const Combo1;
  QLabel* const Label3;
  QLineEdit* const Text3;
  QLabel* const Label4;
  QLineEdit* const Text4;
  QLabel* const Label5;
  QLineEdit* const Text5;
  QLabel* const Label6;
  QLineEdit* const Text6;
  QPushButton* const Command1;
  QLabel* const Label8;
  QPlainTextEdit* const Text2;
  QPushButton* const Command3;
  QPushButton* const Command2;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LayOutControls();
  void SetFocusOrder();
  void ConnectEvents();

  void Text1_Change();
  void Text3_Change();
  void Combo1_Click();
  void Command3_Click();
  void Command1_Click();
  void Command2_Click();
  void Label8_DblClick();
  void Form1_DblClick();

  void ShowFigures(const loan::LoanFigures& figures);
  void ShowFailure(loan::LoanFailure failure);
  void MarkInput(QLineEdit* input, bool readsAsNumber);

  DesktopServices& desktop_;
  sheet::XlAutomation& spreadsheet_;
  const loan::NumberConventions conventions_;
  QString makerWebAddress_;
};
