// Reads a window as a pupil in the pseudo-language sees it: every text it shows, the painted ones
// too, and whether each is translated, whole, and clear of the others. Each fault names the
// window, its state and the text.
#pragma once

#include "HeardTexts.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QAbstractScrollArea;
class QComboBox;
class QLabel;
class QListWidget;
class QTableView;
class QWidget;

// The English words of Text that the translator left as they were: the pseudo-translation accents
// every letter of a translated text and keeps only what its arguments bring, so a word of plain
// letters is either data or untranslated. Data are figures with their units (a short word touching
// a figure: "21,000 kg", "3.5 m/s", "$88.0 M") and the texts named in Data (the program's name, a
// typed team name, a part name from a teacher's file), matched whole and in any case.
QStringList UntranslatedWords(const QString& Text, const QStringList& Data);

class TWindowReader {
public:
  explicit TWindowReader(QStringList Data) : FData(std::move(Data)) {}

  // Reads Window, shown as it is, in State: its title, every visible control's texts, tooltips,
  // accessible names and descriptions, combo and list items, a table's headers and cells, and what
  // it paints (grabbed whole, heard through the painted-text seam; a painted text must keep clear of
  // the lines told there too). A window with no text at all is a fault too.
  void Read(QWidget& Window, const QString& Name, const QString& State);
  // Reads what Paint paints, heard through the painted-text seam: a page saved or printed.
  void ReadPainting(const std::function<void()>& Paint, const QString& Name, const QString& State);
  // Text is data from now on, as those given at first.
  void AlsoData(const QString& Text) { FData.append(Text); }
  // Every fault found so far, one line each: "window | state | fault: text".
  const std::vector<std::string>& Faults() const { return FFaults; }

private:
  struct TPlace;
  void ReadTexts(QWidget& Widget);
  void ReadTable(const QTableView& Table);
  void ReadShape(QWidget& Widget, std::vector<TPlace>& Places);
  // Where each kind of control shows its text, in the control; a text that does not fit is a fault.
  struct TShape {
    QRect Area;
    QString Text;
  };
  std::optional<TShape> LabelShape(const QLabel& Label);
  std::optional<TShape> ButtonShape(const QAbstractButton& Button);
  std::optional<TShape> ComboShape(const QComboBox& Combo);
  std::optional<TShape> ListShape(const QListWidget& List);
  std::optional<TShape> TextBoxShape(const QAbstractScrollArea& Box);
  void ReadPainted(const THeardTexts& Heard);
  void ReadPlace(const QWidget& Window, const TPlace& Place);
  void ReadLines(const QString& What, const QString& Text);
  // Whole: Text is all of what a control shows, not one of its lines.
  void Translated(const QString& What, const QString& Text, bool Whole = true);
  void Fault(const QString& What, const QString& Text);

  QStringList FData;
  QString FWindow;
  QString FState;
  std::vector<std::string> FFaults;
  int FTextsRead = 0;
};

// Gives Window the walk's size, 1024 x 600, and says why not when its least size is larger (a window of
// a fixed, smaller size keeps it).
QString SizeForTheWalk(QWidget& Window);
