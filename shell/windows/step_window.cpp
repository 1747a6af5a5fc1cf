/*
 * Puts a modal dialog, with its buttons and keyboard rule, around a step model, which subclasses
 * fill with controls. Показать_модально builds the window once, activates the model, loads the
 * controls from it and runs the dialog. Before the model acts on Продолжить, Закончить, a close or
 * a paste, the controls are pushed into it. A refusal moves the focus to the control, and the
 * cell, that the model names. An application-wide key filter turns Enter into Продолжить and Esc
 * into a close, unless the focused control or an open cell editor keeps the key.
 */
#include "shell/windows/step_window.h"

#include "shell/step_table.h"
#include "shell/windows/exception_reporter.h"
#include "shell/windows/grid_clipboard.h"
#include "shell/windows/text_fit.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QString>
#include <QTableView>
#include <QVBoxLayout>

namespace korvella {
namespace {

// Sees Enter and Esc before the control with the focus does, hands them to the
// control, and applies the rule of every step window to what the control left.
class Клавиатура_окна_шага : public QObject {
 public:
  explicit Клавиатура_окна_шага(Окно_шага* окно) : QObject(окно), окно_(окно) {
    qApp->installEventFilter(this);
  }

  bool eventFilter(QObject* объект, QEvent* событие) override {
    // The filter sees its own copy again through sendEvent; the flag lets that copy pass.
    if (отдано_элементу_ || событие->type() != QEvent::KeyPress) return false;
    auto* элемент = qobject_cast<QWidget*>(объект);
    // Keys of other windows, such as a message box opened from this one, are left alone.
    if (элемент == nullptr || элемент->window() != окно_ || !окно_->isVisible()) return false;
    const auto* клавиша = static_cast<QKeyEvent*>(событие);
    // Shift or Ctrl with Enter passes untouched; keypad Enter carries only KeypadModifier and is
    // handled.
    if (клавиша->modifiers() & ~Qt::KeypadModifier) return false;
    const bool ввод = клавиша->key() == Qt::Key_Return || клавиша->key() == Qt::Key_Enter;
    if (!ввод && клавиша->key() != Qt::Key_Escape) return false;
    // An open cell editor keeps both keys: Enter ends the edit, Esc drops it.
    if (Правится_ячейка(элемент)) return false;
    // An unaccepted copy climbs the parents, and the window's keyPressEvent ignores both keys, so
    // the copy ends accepted only when a control kept it.
    Обработать_событие([&] {
      QKeyEvent копия(QEvent::KeyPress, клавиша->key(), клавиша->modifiers(), клавиша->text());
      отдано_элементу_ = true;
      QCoreApplication::sendEvent(элемент, &копия);
      отдано_элементу_ = false;
      // The control's own handling may already have closed the window.
      if (копия.isAccepted() || !окно_->isVisible()) return;
      if (!ввод) {
        окно_->reject();
        return;
      }
      QPushButton* продолжить = окно_->Кнопка_продолжить();
      if (продолжить->isVisible() && продолжить->isEnabled()) продолжить->click();
    });
    // The original press is always consumed, even when Продолжить is hidden or disabled.
    return true;
  }

 private:
  // An open cell editor lives in its grid's viewport and has the focus.
  static bool Правится_ячейка(QWidget* элемент) {
    // Focus on the table itself or on its viewport is not editing; only a widget below the table,
    // such as the line edit of an open cell, counts.
    for (QWidget* в = элемент; в != nullptr && !в->isWindow(); в = в->parentWidget()) {
      if (auto* таблица = qobject_cast<QAbstractItemView*>(в))
        return в != элемент && элемент != таблица->viewport();
    }
    return false;
  }

  Окно_шага* окно_;
  bool отдано_элементу_ = false;
};

}  // namespace

Окно_шага::Окно_шага(Модель_шага& модель, QWidget* родитель) : QDialog(родитель), модель_(модель) {
  Создать_каркас();
}

// своя_модель_ is declared before модель_, so the reference binds to the already filled pointer.
Окно_шага::Окно_шага(std::unique_ptr<Модель_шага> модель, QWidget* родитель)
    : QDialog(родитель), своя_модель_(std::move(модель)), модель_(*своя_модель_) {
  Создать_каркас();
}

Окно_шага::~Окно_шага() = default;

void Окно_шага::Создать_каркас() {
  // The window's name is the step's window name without the class letter.
  // Nothing here may call the model: a subclass may hand over a model that is
  // constructed after this base.
  setModal(true);
  Оформить_как_диалог(this);
  // Parented to the window, so the filter lives as long as the window.
  new Клавиатура_окна_шага(this);
  auto* столбец = new QVBoxLayout(this);
  область_ = new QWidget(this);
  область_->setObjectName("Область_шага");
  столбец->addWidget(область_, 1);
  ряд_кнопок_ = new QHBoxLayout;
  ряд_кнопок_->addStretch(1);
  кнопка_продолжить_ = new QPushButton("Продолжить", this);
  кнопка_продолжить_->setObjectName("Кнопка_продолжить");
  кнопка_закончить_ = new QPushButton("Закончить", this);
  кнопка_закончить_->setObjectName("Кнопка_закончить");
  ряд_кнопок_->addWidget(кнопка_продолжить_);
  ряд_кнопок_->addWidget(кнопка_закончить_);
  столбец->addLayout(ряд_кнопок_);
  connect(кнопка_продолжить_, &QPushButton::clicked, this,
          Обработчик([this] { Нажать_продолжить(); }));
  connect(кнопка_закончить_, &QPushButton::clicked, this,
          Обработчик([this] { Нажать_закончить(); }));
}

void Окно_шага::Построить() {
  // A second call, for example from Показать_модально after an explicit Построить, does nothing.
  if (построено_) return;
  построено_ = true;
  const std::string класс = Шаг(модель_.Номер()).класс_окна;
  // "TФорма_..." -> "Форма_...": the class letter is one ASCII byte.
  setObjectName(QString::fromStdString(класс.substr(1)));
  setProperty("класс_окна", QString::fromStdString(класс));
  setWindowTitle(QString::fromStdString(модель_.Заголовок()));
  Построить_элементы(область_);
  кнопка_продолжить_->setDefault(true);
}

void Окно_шага::Показать_модально() {
  Построить();
  модель_.Активировать();
  // The title is read again because activation may change what the model reports.
  setWindowTitle(QString::fromStdString(модель_.Заголовок()));
  Загрузить_из_модели();
  Разрешить_ввод(модель_.Ввод_разрешён());
  // Paste exists only after Подключить_буфер_обмена and follows the same permission as the
  // controls.
  if (вставка_) вставка_->setEnabled(модель_.Ввод_разрешён());
  Уложить_по_содержимому();
  if (QWidget* фокус = Начальный_фокус()) фокус->setFocus(Qt::OtherFocusReason);
  exec();
}

QWidget* Окно_шага::Начальный_фокус() { return кнопка_продолжить_; }

void Окно_шага::keyPressEvent(QKeyEvent* событие) {
  const int к = событие->key();
  // Ignoring the keys stops QDialog from pressing its default button or rejecting; the key filter
  // has already answered them.
  if (к == Qt::Key_Return || к == Qt::Key_Enter || к == Qt::Key_Escape) {
    событие->ignore();
    return;
  }
  QDialog::keyPressEvent(событие);
}

void Окно_шага::Уложить_по_содержимому() {
  // Tables inside child windows of this dialog are skipped.
  for (QTableView* таблица : findChildren<QTableView*>()) {
    if (таблица->window() != this || таблица->model() == nullptr) continue;
    // The widths the step set first are its least; the font may ask for more.
    QVariantList наименьшие = таблица->property("наименьшие_ширины").toList();
    for (int c = наименьшие.size(); c < таблица->model()->columnCount(); ++c)
      наименьшие << таблица->columnWidth(c);
    таблица->setProperty("наименьшие_ширины", наименьшие);
    Уложить_столбцы(таблица, [&](int c) { return наименьшие[c].toInt(); });
    Подсказывать_обрезанный_текст(таблица);
    Показать_таблицу_целиком(таблица);
  }
  Уложить_окно_в_экран(this);
}

void Окно_шага::Подключить_буфер_обмена(QTableView* таблица, int строк_выше, int столбцов_левее) {
  // With строк_выше 1 and столбцов_левее 2, view cell (0, 0) is read from model cell (1, 2).
  Добавить_копирование(таблица, [this, строк_выше, столбцов_левее](const Блок_вида& б) {
    return QString::fromStdString(Текст_блока(
        модель_.Блок(б.строка + строк_выше, б.столбец + столбцов_левее, б.строк, б.столбцов)));
  });
  вставка_ = Добавить_вставку(таблица, [=, this](const QString& текст) {
    Вставить_из_буфера(таблица, строк_выше, столбцов_левее, текст);
  });
}

void Окно_шага::Вставить_из_буфера(QTableView* таблица, int строк_выше, int столбцов_левее,
                                   const QString& текст) {
  const Блок_вида куда = Выделенный_блок(таблица);
  // Nothing is pasted while input is off or with no selected cell.
  if (!модель_.Ввод_разрешён() || куда.строк == 0) return;
  // Pending edits are pushed first, since Загрузить_из_модели overwrites the controls.
  Передать_в_модель();
  const Блок_ячеек блок = Разобрать_блок(текст.toStdString());
  const bool вставлено =
      модель_.Вставить_блок(куда.строка + строк_выше, куда.столбец + столбцов_левее, блок);
  Загрузить_из_модели();
  Уложить_по_содержимому();
  auto* м = таблица->model();
  if (!вставлено) {
    const auto& отказ = модель_.Последний_отказ();
    if (!отказ) return;
    // The refused cell is the grid's, in the offsets this grid was connected with.
    const QModelIndex ячейка = м->index(отказ->строка - строк_выше, отказ->столбец - столбцов_левее);
    // A refusal with no row, or outside this grid, goes to the general refusal focus.
    if (отказ->строка < 0 || !ячейка.isValid()) {
      Показать_отказ(*отказ);
      return;
    }
    таблица->setFocus(Qt::OtherFocusReason);
    таблица->setCurrentIndex(ячейка);
    таблица->scrollTo(ячейка);
    return;
  }
  // The pasted block stays selected, its first cell current.
  int столбцов = 0;
  for (const auto& строка : блок) столбцов = std::max(столбцов, static_cast<int>(строка.size()));
  // The block is clipped at the grid's edge: a 2-row, 3-column block at (4, 1) in a 5-row,
  // 10-column grid selects row 4, columns 1 to 3.
  const int до_строки = std::min(куда.строка + static_cast<int>(блок.size()), м->rowCount()) - 1;
  const int до_столбца = std::min(куда.столбец + столбцов, м->columnCount()) - 1;
  // A block with no rows or no columns leaves the selection as it was.
  if (до_строки < куда.строка || до_столбца < куда.столбец) return;
  // The far corner is scrolled to before the first cell becomes current.
  таблица->scrollTo(м->index(до_строки, до_столбца));
  таблица->setCurrentIndex(м->index(куда.строка, куда.столбец));
  таблица->selectionModel()->select(
      QItemSelection(м->index(куда.строка, куда.столбец), м->index(до_строки, до_столбца)),
      QItemSelectionModel::ClearAndSelect);
  таблица->setFocus(Qt::OtherFocusReason);
}

void Окно_шага::Нажать_продолжить() {
  Передать_в_модель();
  if (модель_.Продолжить()) {
    QDialog::accept();
    return;
  }
  // A refusal without details leaves the window open, unchanged.
  if (const auto& отказ = модель_.Последний_отказ()) Показать_отказ(*отказ);
}

void Окно_шага::Нажать_закончить() {
  if (!Можно_закрыть()) return;
  Передать_в_модель();
  модель_.Закончить();
  // The base reject is called, not the override, so the model is not also told Закрыть.
  QDialog::reject();
}

void Окно_шага::reject() {
  Обработать_событие([&] {
    if (!Можно_закрыть()) return;
    // A model that has already continued is not closed again.
    if (!модель_.Продолжен()) {
      Передать_в_модель();
      модель_.Закрыть();
    }
    QDialog::reject();
  });
}

void Окно_шага::Показать_отказ(const Отказ& отказ) {
  if (отказ.элемент.empty()) return;
  auto* элемент = findChild<QWidget*>(QString::fromStdString(отказ.элемент));
  if (элемент == nullptr) return;
  элемент->setFocus(Qt::OtherFocusReason);
  // A negative row or column means the refusal names only the control.
  if (отказ.строка >= 0 && отказ.столбец >= 0) Выбрать_ячейку(элемент, отказ.строка, отказ.столбец);
}

void Окно_шага::Выбрать_ячейку(QWidget* элемент, int строка, int столбец) {
  auto* сетка = qobject_cast<QAbstractItemView*>(элемент);
  if (сетка == nullptr || сетка->model() == nullptr) return;
  const QModelIndex ячейка = сетка->model()->index(строка, столбец);
  if (!ячейка.isValid()) return;
  сетка->setCurrentIndex(ячейка);
  сетка->scrollTo(ячейка);
}

}  // namespace korvella
