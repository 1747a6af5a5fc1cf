/*
 * Shows a report built from the substitution log for a chosen period, defaulting to the current
 * month. Changing either date, or shifting a whole month, calls `Построить`. `Построить` reads the
 * log into `отчет_`, turns it into the string table `строки_` that the grid shows, and writes the
 * totals label. Export to a file uses the `отчет_` from the last build. `строится_` keeps a month
 * shift, which changes both dates, down to one build.
 */
#include "substitutions/windows/substitution_report_window.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/data_files.h"
#include "shell/windows/exception_reporter.h"
#include "shell/windows/text_fit.h"
#include "substitutions/windows/calendar_dates.h"
#include "views/windows/timetable_grid_view.h"

namespace korvella {
namespace {

constexpr std::uint32_t kЦвет_итога = 0xFBF6BC;

QDateEdit* Поле_даты(QWidget* родитель, const char* имя) {
  auto* поле = new QDateEdit(родитель);
  поле->setObjectName(имя);
  поле->setCalendarPopup(true);
  поле->setDisplayFormat("dd.MM.yyyy");
  return поле;
}

}  // namespace

TФорма_отчет_о_заменах::TФорма_отчет_о_заменах(Среда& среда, QWidget* родитель)
    : QDialog(родитель), среда_(среда), строки_(std::make_unique<Строковая_таблица>()) {
  setObjectName("Форма_отчет_о_заменах");
  setWindowTitle("Отчет о заменах преподавателей");
  Оформить_как_диалог(this);
  с_ = Поле_даты(this, "Поле_начало_периода");
  по_ = Поле_даты(this, "Поле_конец_периода");
  auto* назад = new QPushButton("<<", this);
  назад->setToolTip("Предыдущий месяц");
  auto* вперёд = new QPushButton(">>", this);
  вперёд->setToolTip("Следующий месяц");
  for (QPushButton* к : {назад, вперёд}) {
    к->setAutoDefault(false);
    к->setFixedWidth(к->sizeHint().height() * 2);
  }
  auto* период = new QHBoxLayout;
  период->addWidget(new QLabel("Период с", this));
  период->addWidget(с_);
  период->addWidget(new QLabel("по", this));
  период->addWidget(по_);
  период->addWidget(назад);
  период->addWidget(вперёд);
  период->addStretch();

  таблица_ = new Таблица_расписания(
      *строки_,
      [this](int, int строка, bool) -> Рисунок_ячейки {
        // A row whose first cell is "Итого" gets the totals colour; every other row gets the
        // second colour.
        const bool итог = строки_->Ячейка(0, строка) == "Итого";
        return {итог ? kЦвет_итога : 0xFFFFFF, 0x000000, true, false};
      },
      this);
  таблица_->setObjectName("Таблица_отчета_о_заменах");
  таблица_->setSelectionBehavior(QAbstractItemView::SelectRows);
  итог_ = new QLabel(this);
  итог_->setObjectName("Надпись_итога_отчета");

  вывод_ = new QPushButton("Вывод в файл Excel", this);
  auto* закрыть = new QPushButton("Закрыть", this);
  вывод_->setAutoDefault(false);
  закрыть->setDefault(true);
  auto* кнопки = new QHBoxLayout;
  кнопки->addWidget(вывод_);
  кнопки->addStretch();
  кнопки->addWidget(закрыть);

  auto* слои = new QVBoxLayout(this);
  слои->addLayout(период);
  слои->addWidget(таблица_, 1);
  слои->addWidget(итог_);
  слои->addLayout(кнопки);

  // The initial period runs from the first to the last day of today's month.
  const double сегодня = Сегодня();
  с_->setDate(В_дату(Начало_месяца(сегодня)));
  по_->setDate(В_дату(Конец_месяца(сегодня)));
  // A date change rebuilds the report, except while `Сдвинуть_на_месяц` is setting both fields
  // itself.
  for (QDateEdit* поле : {с_, по_})
    connect(поле, &QDateEdit::dateChanged, this, Обработчик([this] {
              if (!строится_) Построить();
            }));
  connect(назад, &QPushButton::clicked, this, Обработчик([this] { Сдвинуть_на_месяц(-1); }));
  connect(вперёд, &QPushButton::clicked, this, Обработчик([this] { Сдвинуть_на_месяц(1); }));
  connect(вывод_, &QPushButton::clicked, this, Обработчик([this] { Вывести_в_файл(); }));
  connect(закрыть, &QPushButton::clicked, this, &QDialog::reject);
  resize(700, 480);
}

// The grid is deleted before `строки_`, the table it shows, is destroyed along with the other
// members.
TФорма_отчет_о_заменах::~TФорма_отчет_о_заменах() { delete таблица_; }

void TФорма_отчет_о_заменах::Построить() {
  Проверка_наличия_файла_журнала_замен();
  таблица_->Перестроить([this] {
    отчет_ = Отчет_о_заменах_из_журнала(среда_.запись, Журнал_замен(), Из_даты(с_->date()),
                                        Из_даты(по_->date()));
    *строки_ = Таблица_отчета_о_заменах(отчет_);
  });
  Уложить_столбцы(таблица_, [](int столбец) {
    static const int kШирины[] = {110, 60, 180, 110, 120};
    // Only the first five columns get fixed widths. Any other column gets 0.
    return столбец < 5 ? kШирины[столбец] : 0;
  });
  // A start date after the end date gives a message instead of totals.
  итог_->setText(с_->date() > по_->date() ? "Начало периода позже его конца: записей нет."
                                          : QString("Заменено уроков: %1, пропущено уроков: %2.")
                                                .arg(отчет_.провёл)
                                                .arg(отчет_.пропустил));
  // Export is allowed only for a valid period.
  вывод_->setEnabled(с_->date() <= по_->date());
}

void TФорма_отчет_о_заменах::Сдвинуть_на_месяц(int месяцев) {
  // The shift is counted from the start date. For example, a start of 15 March shifted by -1 gives
  // 1 February to the last day of February.
  const QDate начало = с_->date().addMonths(месяцев);
  строится_ = true;
  с_->setDate(QDate(начало.year(), начало.month(), 1));
  по_->setDate(QDate(начало.year(), начало.month(), начало.daysInMonth()));
  строится_ = false;
  // A single build runs once both dates are in place.
  Построить();
}

void TФорма_отчет_о_заменах::Вывести_в_файл() { Вывод_отчета_о_заменах(отчет_, среда_.диалоги); }

void TФорма_отчет_о_заменах::keyPressEvent(QKeyEvent* событие) {
  const bool ввод = событие->key() == Qt::Key_Return || событие->key() == Qt::Key_Enter;
  QWidget* фокус = focusWidget();
  // Enter in a date field moves focus to the table. Otherwise the dialog would handle Enter and
  // press its default button, "Закрыть", which closes the report.
  if (ввод && фокус && (с_->isAncestorOf(фокус) || по_->isAncestorOf(фокус) || фокус == с_ ||
                        фокус == по_)) {
    таблица_->setFocus();
    return;
  }
  QDialog::keyPressEvent(событие);
}

void TФорма_отчет_о_заменах::Показать() {
  Построить();
  таблица_->setFocus();
  exec();
}

}  // namespace korvella
