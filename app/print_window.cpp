/*
 * Runs the print window over Qt's print preview dialog. The constructor sets the page, builds a
 * second tool bar and fills the sheet list with the sheets that Препятствие_печати lets through.
 * Each control change then asks the preview to repaint, and each repaint draws Документ(), the
 * document made from the controls' state at that moment. Сохранить_PDF writes that same document
 * to a file. Печать_вкладки is the way in from a tab: it turns the tab into a sheet, reports an
 * obstacle as an error, and otherwise shows the window modally.
 */
#include "app/print_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

#include "core/data_files.h"
#include "core/dates.h"
#include "shell/windows/exception_reporter.h"
#include "substitutions/day_sheet.h"
#include "views/documents_folder.h"
#include "views/print_sheets.h"
#include "views/rooms.h"
#include "views/windows/print_painter.h"

namespace korvella {
namespace {

// A calendar day as the record counts dates.
double Дата_записи(const QDate& день) { return QDate(1899, 12, 30).daysTo(день); }

}  // namespace

// Order matters here. Добавить_панель makes the tool bar's widgets before any member pointer to
// them is used. The sheet list is filled and Сменить_лист runs before the change signals are
// connected, so building the window starts no preview updates of its own.
Окно_печати::Окно_печати(Среда& среда, Лист_печати лист, QWidget* родитель)
    : среда_(среда), принтер_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  // The page is set before the preview opens, so that its orientation buttons
  // start as the sheet wants them.
  Настроить_страницу(*принтер_, Альбомная_ориентация(лист));
  диалог_ = std::make_unique<QPrintPreviewDialog>(принтер_.get(), родитель);
  диалог_->setObjectName("Окно_печати");
  диалог_->setWindowTitle("Печать — предварительный просмотр");
  просмотр_ = диалог_->findChild<QPrintPreviewWidget*>();
  Добавить_панель();
  // The preview asks for pages on each repaint, so the pages always follow Документ() and the
  // several-a-page box as they are at that moment.
  QObject::connect(диалог_.get(), &QPrintPreviewDialog::paintRequested, диалог_.get(),
                   Обработчик([this](QPrinter* принтер) {
                     Нарисовать_документ(*принтер, Документ(), несколько_->isChecked());
                   }));
  for (Лист_печати л : kЛисты_печати)
    if (Препятствие_печати(среда_.запись, л).empty())
      лист_->addItem(Название_листа(л), static_cast<int>(л));
  // findData gives -1 for a sheet not in the list, and std::max turns that into 0, the first
  // listed sheet.
  лист_->setCurrentIndex(std::max(0, лист_->findData(static_cast<int>(лист))));
  Сменить_лист();

  // This is public so it can be replaced. By default it is the save dialog, which returns an empty
  // string when cancelled.
  спросить_файл_pdf = [this](const QString& предложение) {
    return QFileDialog::getSaveFileName(диалог_.get(), "Сохранить в PDF", предложение,
                                        "PDF (*.pdf)");
  };
  QObject::connect(лист_, &QComboBox::currentIndexChanged, диалог_.get(), Обработчик([this](int) {
                     Сменить_лист();
                     Обновить_просмотр();
                   }));
  QObject::connect(кого_, &QComboBox::currentIndexChanged, диалог_.get(),
                   Обработчик([this](int) { Обновить_просмотр(); }));
  QObject::connect(дата_, &QDateEdit::dateChanged, диалог_.get(),
                   Обработчик([this](QDate) { Обновить_просмотр(); }));
  QObject::connect(несколько_, &QCheckBox::toggled, диалог_.get(),
                   Обработчик([this](bool) { Обновить_просмотр(); }));
  // The name is saved when editing ends rather than on every key, then the preview repaints so the
  // title shows it.
  QObject::connect(школа_, &QLineEdit::editingFinished, диалог_.get(), Обработчик([this] {
                     Запомнить_школу();
                     Обновить_просмотр();
                   }));
  QObject::connect(pdf_, &QAction::triggered, диалог_.get(),
                   Обработчик([this] { Сохранить_PDF(); }));
}

Окно_печати::~Окно_печати() = default;

void Окно_печати::Добавить_панель() {
  // The preview keeps its tool bar in a main window of its own: ours goes below it.
  auto* окно = диалог_->findChild<QMainWindow*>();
  // The bar and the widgets below are made with Qt parents inside the dialog, so the raw member
  // pointers are never deleted here; they live as long as диалог_.
  auto* панель = new QToolBar("Что печатать", окно);
  панель->setObjectName("Панель_что_печатать");
  панель->setMovable(false);
  окно->addToolBarBreak();
  окно->addToolBar(панель);

  лист_ = new QComboBox(панель);
  лист_->setObjectName("Выбор_листа");
  панель->addWidget(new QLabel(" Печатать: ", панель));
  панель->addWidget(лист_);
  кого_ = new QComboBox(панель);
  кого_->setObjectName("Выбор_кого");
  кого_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The QAction that addWidget returns is kept because a widget on a tool bar is shown or hidden
  // through its action, as Сменить_лист does.
  действие_кого_ = панель->addWidget(кого_);
  дата_ = new QDateEdit(QDate::currentDate(), панель);
  дата_->setObjectName("Дата_замен");
  дата_->setCalendarPopup(true);
  дата_->setDisplayFormat("dd.MM.yyyy");
  действие_даты_ = панель->addWidget(дата_);
  панель->addSeparator();
  несколько_ = new QCheckBox("Несколько на странице", панель);
  несколько_->setObjectName("Несколько_на_странице");
  панель->addWidget(несколько_);
  панель->addSeparator();
  панель->addWidget(new QLabel(" Школа: ", панель));
  школа_ = new QLineEdit(QString::fromStdString(Название_школы()), панель);
  школа_->setObjectName("Название_школы");
  школа_->setPlaceholderText("название для заголовка");
  школа_->setMinimumWidth(школа_->fontMetrics().horizontalAdvance("Средняя школа № 1234 имени") +
                          16);
  школа_->setMaximumWidth(2 * школа_->minimumWidth());
  панель->addWidget(школа_);
  панель->addSeparator();
  pdf_ = панель->addAction("Сохранить в PDF…");
  pdf_->setObjectName("Действие_сохранить_в_PDF");
}

Лист_печати Окно_печати::Лист() const {
  return static_cast<Лист_печати>(лист_->currentData().toInt());
}

void Окно_печати::Сменить_лист() {
  const auto& з = среда_.запись;
  const Лист_печати лист = Лист();
  // Without the blocker, clear and each addItem would emit currentIndexChanged and repaint once
  // per item. The caller repaints once afterwards.
  const QSignalBlocker тихо(кого_);
  кого_->clear();
  // Item 0 means all classes and item c is class c, so Документ takes a positive index directly as
  // the class number.
  if (лист == Лист_печати::Классы) {
    кого_->addItem("Все классы");
    for (int c = 1; c <= Классов_школы(з); ++c)
      кого_->addItem(QString::fromStdString(Название_класса(з, c)));
  } else if (лист == Лист_печати::Преподаватели) {
    // The list is kept so that Документ can map index k of the list back to преподаватели_[k - 1].
    преподаватели_ = Преподаватели_для_печати(з);
    кого_->addItem("Все преподаватели");
    for (const Преподаватель& п : преподаватели_)
      кого_->addItem(QString::fromStdString(ФИО_преподавателя(з, п.вид, п.номер)));
  }
  действие_кого_->setVisible(кого_->count() > 0);
  действие_даты_->setVisible(лист == Лист_печати::Замены_дня);
  несколько_->setEnabled(лист != Лист_печати::Замены_дня);
  // Each sheet opens in its own orientation, set through the preview's own button
  // so that the button shows it; the user may change it after.
  if (QAction* кнопка = Кнопка_ориентации(Альбомная_ориентация(лист)))
    кнопка->trigger();
  else if (Альбомная_ориентация(лист))
    просмотр_->setLandscapeOrientation();
  else
    просмотр_->setPortraitOrientation();
}

Документ_печати Окно_печати::Документ() const {
  const auto& з = среда_.запись;
  Что_печатать что;
  что.лист = Лист();
  // Index 0 is the "all" item, and then neither class nor teacher is set.
  const int кто = кого_->currentIndex();
  if (что.лист == Лист_печати::Классы && кто > 0) что.класс = кто;
  if (что.лист == Лист_печати::Преподаватели && кто > 0 &&
      кто <= static_cast<int>(преподаватели_.size()))
    что.преподаватель = преподаватели_[кто - 1];
  // Дата_записи counts whole days from a fixed epoch, so the day after the epoch gives 1 and a
  // week later gives 7.
  что.дата = Дата_записи(дата_->date());
  что.школа = школа_->text().trimmed().toStdString();
  // The log is read only for the day's substitutions and only when it has entries; otherwise an
  // empty list goes in.
  const bool нужен_журнал = что.лист == Лист_печати::Замены_дня && !Журнал_замен().empty();
  return Документ_для_печати(
      з, что, Сегодня(),
      нужен_журнал ? Записи_журнала_дня(Журнал_замен(), что.дата)
                   : std::vector<тип_Запись_журнала_замен>{},
      среда_.диалоги);
}

// The text is stored untrimmed, while Документ trims it for the title. A failed save is reported,
// and the caller still repaints with the typed name.
void Окно_печати::Запомнить_школу() {
  try {
    Сохранить_название_школы(школа_->text().toStdString());
  } catch (const std::exception& e) {
    среда_.диалоги.Ошибка(std::string("\nНазвание школы не сохранено: ") + e.what());
  }
}

void Окно_печати::Обновить_просмотр() { просмотр_->updatePreview(); }

QAction* Окно_печати::Кнопка_ориентации(bool альбомная) const {
  // The preview names neither button: they are its one group of two unnamed
  // checkable actions, portrait first.
  for (QActionGroup* группа : диалог_->findChildren<QActionGroup*>()) {
    const auto кнопки = группа->actions();
    // Only the first action's name and checkability are tested. A match returns index 1 for
    // landscape and 0 for portrait.
    if (кнопки.size() == 2 && кнопки[0]->objectName().isEmpty() && кнопки[0]->isCheckable())
      return кнопки[альбомная ? 1 : 0];
  }
  return nullptr;
}

void Окно_печати::Сохранить_PDF() {
  const Документ_печати документ = Документ();
  const QString предложение =
      QDir(QString::fromStdString(Папка_документов().string()))
          .filePath(QString::fromStdString(документ.что + " " + документ.дата) + ".pdf");
  QString путь = спросить_файл_pdf(предложение);
  if (путь.isEmpty()) return;
  // For example, "план" becomes "план.pdf", while "план.PDF" is kept as typed.
  if (!путь.endsWith(".pdf", Qt::CaseInsensitive)) путь += ".pdf";
  // The orientation is read from the printer, so it is whatever the preview's buttons last set,
  // not the sheet's default.
  const bool альбомная = принтер_->pageLayout().orientation() == QPageLayout::Landscape;
  const std::string ошибка =
      Записать_PDF(путь.toStdString(), документ, альбомная, несколько_->isChecked());
  if (!ошибка.empty()) {
    среда_.диалоги.Ошибка("\nФайл PDF не записан: " + ошибка);
    return;
  }
  среда_.диалоги.Сообщение("Записано в файл «" + путь.toStdString() + "».");
}

void Окно_печати::Показать() {
  диалог_->resize(1100, 800);
  диалог_->exec();
}

Лист_печати Лист_вкладки(int вкладка) {
  // Tabs 0, 1, 2 and 4 print their own sheets. Tab 3 and every index not listed fall to the day's
  // substitutions.
  switch (вкладка) {
    case 0:
      return Лист_печати::Классы;
    case 1:
      return Лист_печати::Преподаватели;
    case 2:
      return Лист_печати::Кабинеты;
    case 4:
      return Лист_печати::Замены;
    default:
      return Лист_печати::Замены_дня;
  }
}

void Печать_вкладки(Среда& среда, int вкладка, QWidget* родитель) {
  // The obstacle is checked before the window is made, which keeps the constructor's precondition.
  // The window is a local and is destroyed once Показать returns.
  const Лист_печати лист = Лист_вкладки(вкладка);
  if (const std::string препятствие = Препятствие_печати(среда.запись, лист);
      !препятствие.empty()) {
    среда.диалоги.Ошибка(препятствие);
    return;
  }
  Окно_печати окно(среда, лист, родитель);
  окно.Показать();
}

}  // namespace korvella
