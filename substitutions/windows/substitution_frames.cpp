/*
 * Builds three substitution widgets on one record, `среда_.запись`: the tab that marks absent
 * teachers and picks their substitutes, the candidate list dialog that tab opens, and the
 * substitution timetable tab with its confirmation dialog. Ticking a name in the side list changes
 * absence through `Изменить_отметку_отсутствия`, then the grid is rebuilt from `логика_`.
 * Activating a grid cell opens a chooser: `Выбрать_заменяющего` for lessons, `Подтвердить` for
 * timetable cells. While a chooser is open, the cell's state in the record is set to 1; afterwards
 * it becomes 2 or goes back to its earlier value. Every rebuild runs in the same order: build the
 * table, set column widths, refresh the grid.
 */
#include "substitutions/windows/substitution_frames.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/data_files.h"
#include "core/dates.h"
#include "shell/windows/exception_reporter.h"
#include "shell/windows/text_fit.h"
#include "substitutions/substitution_dates.h"
#include "substitutions/substitution_log.h"
#include "substitutions/windows/calendar_dates.h"
#include "substitutions/windows/substitution_report_window.h"
#include "views/windows/timetable_grid_view.h"

namespace korvella {
namespace {

constexpr std::uint32_t kПустая = 0x38A3EB;
constexpr std::uint32_t kЦвета_состояний[] = {0x008000, 0xEC9400, 0xC30011};

// A lesson or substitution cell: blue when empty, else by its state.
Рисунок_ячейки Рисунок_замены(int состояние, bool текущая) {
  // A negative state means the cell is empty; any state above 2 is drawn with the colour for state
  // 2. For example, state 5 uses index 2.
  const std::uint32_t фон = состояние < 0 ? kПустая : kЦвета_состояний[std::min(состояние, 2)];
  return {фон, 0xFFFFFF, true, текущая};
}

// Column widths: (W − taken) / D rounded, columns 162 and 47.
void Разметить_сетку(Таблица_расписания* т, int ширина, int занято, int дней) {
  // Zero or negative days leave the widths as they were, which also avoids dividing by zero.
  if (дней <= 0) return;
  // For example, width 1400, taken 544 and 5 days give 856 / 5 = 171.2, so 171. Width 600 gives 56
  // / 5 = 11, which is raised to the floor of 40.
  т->Задать_ширины(
      162, 47,
      std::max(40, static_cast<int>(std::lround(static_cast<double>(ширина - занято) / дней))));
}

// Converts with QString::fromStdString, which reads the bytes as UTF-8.
QString Т(const std::string& с) { return QString::fromStdString(с); }

}  // namespace

// ---- Форма_список_кандидатов_на_замену

TФорма_список_кандидатов_на_замену::TФорма_список_кандидатов_на_замену(
    const тип_Главная_запись& запись, QWidget* родитель)
    : QDialog(родитель),
      запись_(запись),
      список_(new QTreeWidget(this)),
      выбрать_(new QPushButton("Выбрать", this)) {
  setObjectName("Форма_список_кандидатов_на_замену");
  setWindowTitle("Кандидаты на замену");
  Оформить_как_диалог(this);
  список_->setRootIsDecorated(false);
  список_->setAllColumnsShowFocus(true);
  список_->setUniformRowHeights(true);
  список_->setAlternatingRowColors(true);
  список_->setHeaderLabels({"Преподаватель", "Вид", "Предметы", "Уроков в этот день", "В окне"});
  список_->header()->setStretchLastSection(false);
  auto* закрыть = new QPushButton("Закрыть", this);
  выбрать_->setDefault(true);
  auto* кнопки = new QHBoxLayout;
  кнопки->addStretch();
  кнопки->addWidget(выбрать_);
  кнопки->addWidget(закрыть);
  auto* слои = new QVBoxLayout(this);
  слои->addWidget(
      new QLabel("Лучшие кандидаты первыми: урок в окне их дня, меньше уроков в этот "
                 "день.",
                 this));
  слои->addWidget(список_);
  слои->addLayout(кнопки);
  resize(760, 380);
  connect(выбрать_, &QPushButton::clicked, this, &QDialog::accept);
  connect(закрыть, &QPushButton::clicked, this, &QDialog::reject);
  // A double click or Enter on a row accepts the dialog, just like "Выбрать".
  connect(список_, &QTreeWidget::itemActivated, this, &QDialog::accept);
}

// Rows are added in the order of `кандидаты`, and the tree is never sorted, so the returned row
// index is also the candidate's index.
std::optional<int> TФорма_список_кандидатов_на_замену::Выбрать(
    const std::vector<Кандидат_на_замену>& кандидаты) {
  // Removes the rows left from the previous call, because the dialog is created once and reused.
  список_->clear();
  for (const Кандидат_на_замену& к : кандидаты) {
    auto* пункт = new QTreeWidgetItem(список_);
    const QString тексты[] = {" " + Т(Имя_преподавателя(запись_, к.преподаватель)),
                              Вид_словом(к.преподаватель.вид), Т(к.предметы),
                              QString::number(к.уроков_в_день), к.в_окне ? "да" : "нет"};
    for (int c = 0; c < 5; ++c) {
      пункт->setText(c, тексты[c]);
      // The tooltip repeats the text, so a clipped cell can still be read in full.
      пункт->setToolTip(c, тексты[c]);
    }
    пункт->setTextAlignment(3, Qt::AlignCenter);
    пункт->setTextAlignment(4, Qt::AlignCenter);
  }
  // Each column is sized to its contents plus 16 pixels.
  for (int c = 0; c < 5; ++c) {
    список_->resizeColumnToContents(c);
    список_->setColumnWidth(c, список_->columnWidth(c) + 16);
  }
  // Many subjects must not push the last two columns out of sight.
  список_->setColumnWidth(2, std::min(список_->columnWidth(2), 260));
  // With no candidates there is no item 0 and no current item. The check after `exec` then returns
  // none even if the dialog was accepted.
  список_->setCurrentItem(список_->topLevelItem(0));
  список_->setFocus();
  if (exec() != QDialog::Accepted || !список_->currentItem()) return std::nullopt;
  return список_->indexOfTopLevelItem(список_->currentItem());
}

// ---- Фрейм_вкладки_замена_преподавателей

Фрейм_вкладки_замена_преподавателей::Фрейм_вкладки_замена_преподавателей(Среда& среда,
                                                                         QWidget* родитель)
    : Фрейм_вкладки(родитель),
      среда_(среда),
      логика_(std::make_unique<Таблица_выделенных_преподавателей>()) {
  setObjectName("Фрейм_вкладки_замена_преподавателей");
  auto* боковая = new QWidget(this);
  боковая->setObjectName("Боковая_панель");
  боковая->setFixedWidth(kШирина_боковой_панели);
  список_ = new QListWidget(боковая);
  список_->setObjectName("Выделяемый_список_всех_преподавателей");
  список_->setStyleSheet("QListWidget { background: #FEF8B6; }");
  auto* столбец = new QVBoxLayout(боковая);
  столбец->setContentsMargins(0, 0, 0, 0);
  столбец->addWidget(new QLabel("Список всех преподавателей", боковая));
  столбец->addWidget(список_, 1);

  таблица_ = new Таблица_расписания(
      логика_->Таблица(),
      [this](int столбец, int строка, bool текущая) {
        // The state is read from the record each time the cell is painted. Changing a cell's state
        // and calling `viewport()->update()` is therefore enough to repaint it; no rebuild is
        // needed.
        return Рисунок_замены(логика_->Состояние(среда_.запись, столбец, строка), текущая);
      },
      this);
  таблица_->setObjectName("Таблица_для_выделенных_преподавателей");
  // A narrow cell still shows who covers the lesson.
  таблица_->Задать_неразрывное_окончание(" → ");
  таблица_->при_подробностях = [this] { Выбрать_заменяющего(); };

  auto* группа = new QGroupBox("Выбор вида поиска кандидатов на замену", this);
  группа->setObjectName("Группа_выбора_вида_поиска");
  пункты_ = new QButtonGroup(группа);
  auto* ряд_пунктов = new QHBoxLayout(группа);
  // The button ids 0 and 1 are written straight into `Вид_поиска_кандидатов` when a button is
  // clicked.
  for (int i = 0; i < 2; ++i) {
    auto* пункт =
        new QRadioButton(i == 0 ? "Свободные преподаватели, работающие в тот же день       "
                                : "Все свободные преподаватели",
                         группа);
    пункты_->addButton(пункт, i);
    ряд_пунктов->addWidget(пункт, 1);
  }
  auto* правая = new QVBoxLayout;
  правая->addWidget(таблица_, 1);
  правая->addWidget(группа);
  auto* ряд = new QHBoxLayout(this);
  ряд->setContentsMargins(0, 0, 0, 0);
  ряд->addWidget(боковая);
  ряд->addLayout(правая, 1);

  // One candidate dialog is made here and reused for every choice.
  форма_ = new TФорма_список_кандидатов_на_замену(среда_.запись, this);
  // `itemChanged` also fires when `Заполнить_список` sets check states. `При_отметке` ignores
  // those calls through `заполняется_`.
  connect(список_, &QListWidget::itemChanged, this,
          Обработчик([this](QListWidgetItem* пункт) { При_отметке(пункт); }));
  connect(пункты_, &QButtonGroup::idClicked, this,
          Обработчик([this](int пункт) { среда_.запись.Вид_поиска_кандидатов = пункт; }));
}

// The destructor body runs before the members are destroyed. The base class deletes child widgets
// only after the members, by which time `логика_` would be gone. Deleting the grid here ensures it
// never outlives the table it reads from `логика_`.
Фрейм_вкладки_замена_преподавателей::~Фрейм_вкладки_замена_преподавателей() { delete таблица_; }

void Фрейм_вкладки_замена_преподавателей::Обновить() {
  auto& з = среда_.запись;
  // Any value other than 1 checks button 0.
  if (auto* пункт = пункты_->button(з.Вид_поиска_кандидатов == 1 ? 1 : 0)) пункт->setChecked(true);
  // The record's list is prepared first, then the side list is filled from it, then the grid is
  // built.
  Подготовка_списка_всех_преподавателей(з);
  Заполнить_список();
  Перестроить_таблицу();
}

void Фрейм_вкладки_замена_преподавателей::Заполнить_список() {
  const auto& з = среда_.запись;
  заполняется_ = true;
  список_->clear();
  // The record's list is read from index 1, and at most `kМаксимум_всех_преподавателей` entries
  // are shown.
  for (int k = 1; k <= std::min<int>(з.Количество_элементов_списка_всех_преподавателей,
                                     kМаксимум_всех_преподавателей);
       ++k) {
    const auto& э = з.Список_всех_преподавателей(k);
    auto* пункт = new QListWidgetItem(Т(э.Текст.Текст()), список_);
    // The kind and the number are kept on the item so that `При_отметке` can rebuild the teacher
    // from the item alone.
    пункт->setData(Qt::UserRole, э.Вид);
    пункт->setData(Qt::UserRole + 1, э.Номер);
    // Entries numbered 0 are bold headings. They are enabled but cannot be ticked or selected.
    if (э.Номер == 0) {
      QFont шрифт = пункт->font();
      шрифт.setBold(true);
      пункт->setFont(шрифт);
      пункт->setFlags(Qt::ItemIsEnabled);
    } else {
      пункт->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
      пункт->setCheckState(э.Отсутствует ? Qt::Checked : Qt::Unchecked);
    }
  }
  заполняется_ = false;
}

void Фрейм_вкладки_замена_преподавателей::При_отметке(QListWidgetItem* пункт) {
  // Ignores changes made while the list is being filled, and changes to headings.
  if (заполняется_ || пункт->data(Qt::UserRole + 1).toInt() == 0) return;
  Вид_преподавателя вид;
  // If `Вид_по_номеру` rejects the stored kind number, the method returns without touching the
  // record or rebuilding the grid.
  if (!Вид_по_номеру(пункт->data(Qt::UserRole).toInt(), вид)) return;
  const Преподаватель п{вид, пункт->data(Qt::UserRole + 1).toInt()};
  const bool отсутствует = пункт->checkState() == Qt::Checked;
  if (!Изменить_отметку_отсутствия(среда_.запись, п, отсутствует, среда_.диалоги)) {
    // Refused or "Нет": the tick goes back.
    заполняется_ = true;
    // The tick is restored from the record. `заполняется_` stays set around this call so the
    // restore does not re-enter this handler.
    пункт->setCheckState(Галочка_установлена(среда_.запись, п) ? Qt::Checked : Qt::Unchecked);
    заполняется_ = false;
  }
  // The grid is rebuilt even after a refusal.
  Перестроить_таблицу();
}

void Фрейм_вкладки_замена_преподавателей::Перестроить_таблицу() {
  таблица_->Перестроить([this] { логика_->Построение(среда_.запись, среда_.диалоги); });
  // Until `Разметить_столбцы` is first called from outside, `ширина_окна_` is -1, so the current
  // window width is used instead.
  Разметить_столбцы(ширина_окна_ > 0 ? ширина_окна_ : window()->width());
  таблица_->Обновить_из_таблицы();
  // Focus is only taken while the tab is visible, so a tab rebuilt in the background does not pull
  // focus to itself.
  if (isVisible()) таблица_->setFocus();
}

void Фрейм_вкладки_замена_преподавателей::Разметить_столбцы(int ширина_окна) {
  ширина_окна_ = ширина_окна;
  // The space taken is the side panel plus 264, that is 280 + 264 = 544.
  Разметить_сетку(таблица_, ширина_окна, kШирина_боковой_панели + 264,
                  среда_.запись.Количество_учебных_дней_в_неделе);
}

QWidget* Фрейм_вкладки_замена_преподавателей::Элемент_фокуса() { return таблица_; }

void Фрейм_вкладки_замена_преподавателей::Выбрать_заменяющего() {
  auto& з = среда_.запись;
  const auto& т = логика_->Таблица();
  const int столбец = т.Текущий_столбец(), строка = т.Текущая_строка();
  // A cell that holds no lesson opens no chooser.
  const auto урок = логика_->Урок_ячейки(з, столбец, строка);
  if (!урок) return;
  // Orange while the candidates are open.
  auto& ячейка = з.Таблица_состояний_выделенных_преподавателей(строка, столбец);
  const byte8 было = ячейка.Состояние;
  ячейка.Состояние = 1;
  // The cell is repainted now, because `exec` inside the chooser blocks until the dialog closes.
  таблица_->viewport()->update();
  const bool выбран = Выбор_заменяющего(
      з, *урок, среда_.диалоги,
      [&](const std::vector<Кандидат_на_замену>& кандидаты) -> std::optional<Преподаватель> {
        const auto выбор = форма_->Выбрать(кандидаты);
        if (!выбор) return std::nullopt;
        // The row index maps back to the candidate, since `Выбрать` keeps the order of
        // `кандидаты`.
        return кандидаты[*выбор].преподаватель;
      });
  // A chosen substitute leaves state 2. A cancelled choice restores the earlier state.
  ячейка.Состояние = выбран ? 2 : было;
  Перестроить_таблицу();
}

// ---- Форма_подтверждения_исполнения_замены

TФорма_подтверждения_исполнения_замены::TФорма_подтверждения_исполнения_замены(Среда& среда,
                                                                               QWidget* родитель)
    : QDialog(родитель), среда_(среда) {
  setObjectName("Форма_подтверждения_исполнения_замены");
  setWindowTitle("Форма подтверждения исполнения замены");
  // The title's width sets the form's minimum width.
  setMinimumWidth(Ширина_заголовка(this));
  дата_ = new QLabel(this);
  кого_ = new QLabel(this);
  кем_ = new QLabel(this);
  класс_ = new QLabel(this);
  урок_ = new QLabel(this);
  дополнение_ = new QLineEdit(this);
  дополнение_->setMaxLength(110);
  календарь_ = new QCalendarWidget(this);
  календарь_->setGridVisible(true);
  календарь_->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
  // The days a log record can show.
  календарь_->setDateRange(QDate(1900, 1, 1), QDate(2200, 12, 31));
  auto* назад = new QPushButton("<<", this);
  auto* вперёд = new QPushButton(">>", this);
  auto* записать = new QPushButton("Записать в журнал замен преподавателей", this);
  auto* закрыть = new QPushButton("Закрыть", this);

  auto* поля = new QGridLayout;
  int r = 0;
  // Room for the longest names the log keeps, so the form keeps its size, and
  // its buttons their places, from one substitution to the next.
  const int ширина_имени = fontMetrics().horizontalAdvance(QString(23, QChar(0x0416)));
  for (QLabel* поле : {дата_, кого_, кем_, класс_, урок_}) поле->setMinimumWidth(ширина_имени);
  // Each label and its field form one row of the grid, rows 0 to 5.
  for (auto [надпись, поле] : {std::pair<const char*, QWidget*>{"Выбранная рабочаа дата:", дата_},
                               {"Кого заменяем:", кого_},
                               {"Кем заменяем:", кем_},
                               {"Класс где прошла замена:", класс_},
                               {"На каком уроке прошла замена:", урок_},
                               {"Дополнение к записи:", дополнение_}}) {
    поля->addWidget(new QLabel(надпись, this), r, 0);
    поля->addWidget(поле, r++, 1);
  }
  auto* месяцы = new QHBoxLayout;
  месяцы->addWidget(назад);
  месяцы->addStretch();
  месяцы->addWidget(вперёд);
  auto* кнопки = new QHBoxLayout;
  кнопки->addWidget(записать);
  кнопки->addStretch();
  кнопки->addWidget(закрыть);
  auto* слои = new QVBoxLayout(this);
  слои->addLayout(поля);
  слои->addWidget(календарь_);
  слои->addLayout(месяцы);
  слои->addLayout(кнопки);

  // The chosen day becomes `Рабочая_дата`, and the date label is updated to match.
  connect(календарь_, &QCalendarWidget::selectionChanged, this, Обработчик([this] {
            Рабочая_дата = Из_даты(календарь_->selectedDate());
            Показать_дату();
          }));
  connect(назад, &QPushButton::clicked, this, Обработчик([this] { Предыдущий_месяц(); }));
  connect(вперёд, &QPushButton::clicked, this, Обработчик([this] { Следующий_месяц(); }));
  connect(записать, &QPushButton::clicked, this, Обработчик([this] { Записать(); }));
  connect(закрыть, &QPushButton::clicked, this, &QDialog::reject);
}

void TФорма_подтверждения_исполнения_замены::Показать_дату() {
  дата_->setText(Т(Дата_текстом(Рабочая_дата)));
}

void TФорма_подтверждения_исполнения_замены::Предыдущий_месяц() {
  QDate д = календарь_->selectedDate().addMonths(-1);
  // `addMonths` clamps the day to the length of the earlier month; a month of 31 days then lands
  // on its 31st. For example, 15 August goes to 31 July, 10 May goes to 10 April, and 31 March
  // goes to the last day of February.
  if (QDate(д.year(), д.month(), 1).daysInMonth() == 31) д = QDate(д.year(), д.month(), 31);
  календарь_->setSelectedDate(д);
  // `setSelectedDate` emits `selectionChanged`, which updates `Рабочая_дата`. `setCurrentPage`
  // brings that month into view.
  календарь_->setCurrentPage(д.year(), д.month());
}

void TФорма_подтверждения_исполнения_замены::Следующий_месяц() {
  // Always lands on the 1st. For example, 31 January goes through the last day of February and
  // ends at 1 February.
  const QDate д = календарь_->selectedDate().addMonths(1);
  календарь_->setSelectedDate(QDate(д.year(), д.month(), 1));
  календарь_->setCurrentPage(д.year(), д.month());
}

void TФорма_подтверждения_исполнения_замены::Записать() {
  // The append makes the log, and its folder, again when they are gone.
  записано_ =
      Записать_замену_в_журнал(среда_.запись, столбец_, строка_, Рабочая_дата,
                               дополнение_->text().toStdString(), Журнал_замен(), среда_.диалоги);
  // If the write fails, the form stays open and the entry can be tried again.
  if (записано_) accept();
}

bool TФорма_подтверждения_исполнения_замены::Показать(int столбец, int строка) {
  const auto д = Замена_ячейки(среда_.запись, столбец, строка);
  // A cell with no substitution opens no form and returns false.
  if (!д) return false;
  // The cell is remembered for `Записать`, and `записано_` is cleared so an earlier success does
  // not carry over.
  столбец_ = столбец;
  строка_ = строка;
  записано_ = false;
  кого_->setText(Т(д->кого));
  кем_->setText(Т(д->кем));
  класс_->setText(Т(д->имя_класса));
  урок_->setText("Урок " + QString::number(д->урок));
  дополнение_->clear();
  календарь_->setSelectedDate(В_дату(Рабочая_дата));
  // Called directly because selecting the date that is already selected emits no
  // `selectionChanged`.
  Показать_дату();
  дополнение_->setFocus();
  // The form is modal. Closing it without a successful write leaves `записано_` false.
  exec();
  return записано_;
}

// ---- Фрейм_вкладки_расписание_замен

Фрейм_вкладки_расписание_замен::Фрейм_вкладки_расписание_замен(Среда& среда, QWidget* родитель)
    : Фрейм_вкладки(родитель),
      среда_(среда),
      вкладка_(std::make_unique<Вкладка_расписание_замен>()),
      панель_(new QToolBar(this)) {
  setObjectName("Фрейм_вкладки_расписание_замен");
  панель_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  таблица_ = new Таблица_расписания(
      вкладка_->Таблица(),
      [this](int столбец, int строка, bool текущая) {
        return Рисунок_замены(вкладка_->Состояние(среда_.запись, столбец, строка), текущая);
      },
      this);
  таблица_->setObjectName("Таблица_расписания_замен");
  таблица_->при_подробностях = [this] { Подтвердить(); };
  // Four substitutions must not hide among all teachers' empty weeks.
  только_замены_ = new QCheckBox("Только замены", this);
  только_замены_->setObjectName("Переключатель_только_замены");
  // The checkbox and the tab are both set to true here, before the `toggled` handler is connected,
  // so the two agree from the start.
  только_замены_->setChecked(true);
  вкладка_->Показывать_только_замены(true);
  панель_->addWidget(только_замены_);
  панель_->addSeparator();
  auto* слои = new QVBoxLayout(this);
  слои->setContentsMargins(0, 0, 0, 0);
  слои->setSpacing(0);
  слои->addWidget(панель_);
  слои->addWidget(таблица_, 1);
  форма_ = new TФорма_подтверждения_исполнения_замены(среда_, this);
  connect(только_замены_, &QCheckBox::toggled, this, Обработчик([this](bool только) {
            вкладка_->Показывать_только_замены(только);
            // Each toggle rebuilds the grid with the new filter.
            Обновить();
          }));
}

void Фрейм_вкладки_расписание_замен::Добавить_действие_печати(QAction* действие) {
  панель_->addAction(действие);
}

// The grid is deleted before `вкладка_`, whose table it reads. The reason is the same as in the
// other tab's destructor.
Фрейм_вкладки_расписание_замен::~Фрейм_вкладки_расписание_замен() { delete таблица_; }

void Фрейм_вкладки_расписание_замен::Обновить() {
  таблица_->Перестроить([this] { вкладка_->Построение(среда_.запись, среда_.диалоги); });
  Разметить_столбцы(ширина_окна_ > 0 ? ширина_окна_ : window()->width());
  таблица_->Обновить_из_таблицы();
  if (isVisible()) таблица_->setFocus();
}

void Фрейм_вкладки_расписание_замен::Разметить_столбцы(int ширина_окна) {
  ширина_окна_ = ширина_окна;
  // The space taken is 264 only, because this tab has no side panel.
  Разметить_сетку(таблица_, ширина_окна, 264, среда_.запись.Количество_учебных_дней_в_неделе);
}

QWidget* Фрейм_вкладки_расписание_замен::Элемент_фокуса() { return таблица_; }

void Фрейм_вкладки_расписание_замен::Подтвердить() {
  auto& з = среда_.запись;
  const auto& т = вкладка_->Таблица();
  const int столбец = т.Текущий_столбец();
  // Empty cells are ignored.
  if (т.Ячейка(столбец, т.Текущая_строка()).empty()) return;
  // The grid row is mapped to a row of the full timetable, since "Только замены" can hide rows.
  const int строка = вкладка_->Строка_расписания(т.Текущая_строка());
  if (!Начать_подтверждение(з, столбец, строка, среда_.диалоги)) return;
  auto& ячейка = з.Состояния_расписания_замен(строка, столбец);
  const byte8 было = ячейка.Состояние;
  ячейка.Состояние = 1;
  таблица_->viewport()->update();
  // If nothing was written to the log, the earlier state returns. After a successful write the
  // state is left as it stands.
  if (!форма_->Показать(столбец, строка)) ячейка.Состояние = было;
  таблица_->viewport()->update();
}

}  // namespace korvella
