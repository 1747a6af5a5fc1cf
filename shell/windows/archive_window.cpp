/*
 * Drives the archiving window: the user picks one volume from two radio groups (installed disks
 * and removable ones), types a folder name, and the archive is written as a task of the
 * Окно_фоновой_задачи base. Volumes come from the поиск_томов callback each time the window is
 * shown, and a radio button's id is the volume's index in тома_, which is how a click finds its
 * Том. Choosing a volume locks both groups for the rest of that showing. Нажать_архивировать
 * checks the name and the place and asks before replacing an existing archive, then Завершить
 * shows the outcome; closing the dialog deletes the buttons and clears тома_.
 */
#include "shell/windows/archive_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/windows/exception_reporter.h"
#include "shell/windows/window_dialogs.h"

namespace korvella {
namespace fs = std::filesystem;

namespace {

// More volumes than this wrap to a further row of the group.
constexpr int kТомов_в_ряду = 4;

QString Текст(const std::string& т) { return QString::fromStdString(т); }

}  // namespace

TФорма_архивирование_данных_расписания::TФорма_архивирование_данных_расписания(
    Диалоги& диалоги, QWidget* главное_окно, Поиск_томов поиск_томов)
    : Окно_фоновой_задачи({.имя_окна = "Форма_архивирование_данных_расписания",
                           .заголовок = "Архивирование данных расписания",
                           .картинка = "Картинка_формы_архивирование_данных.png",
                           .индикатор = Индикатор_активности::Вид::Сектор,
                           .размер_индикатора = 64,
                           .кнопка_действия = "Архивировать данные",
                           .имя_кнопки_действия = "Кнопка_архивировать_данные"},
                          главное_окно),
      диалоги_(диалоги),
      поиск_томов_(std::move(поиск_томов)) {
  Построить();
  // finished is emitted on every close, so the buttons and тома_ are dropped then and rebuilt from
  // a fresh search at the next showing.
  connect(this, &QDialog::finished, this, Обработчик([this] { Очистить_группы(); }));
}

void TФорма_архивирование_данных_расписания::Построить() {
  QVBoxLayout* столбец = Содержимое();
  кнопки_томов_ = new QButtonGroup(this);
  группа_установленных_ = new QGroupBox("Выбирите любой логический диск для архивирования", this);
  группа_установленных_->setObjectName("Радиогруппа_установленных_дисков");
  // The grid layouts belong to their group boxes; Заполнить_группы reaches them again through
  // layout().
  new QGridLayout(группа_установленных_);
  группа_съемных_ = new QGroupBox("Выбирите флешку для архивирования", this);
  группа_съемных_->setObjectName("Радиогруппа_съемных_дисков");
  new QGridLayout(группа_съемных_);
  столбец->addWidget(группа_установленных_);
  столбец->addWidget(new QLabel("или", this), 0, Qt::AlignHCenter);
  столбец->addWidget(группа_съемных_);
  // The id is the index the button was added with; at() throws std::out_of_range instead of
  // reading past the end if that index is not in тома_.
  connect(кнопки_томов_, &QButtonGroup::idClicked, this, Обработчик([this](int номер) {
            При_выборе_тома(тома_.at(static_cast<std::size_t>(номер)));
          }));

  надпись_диска_ = new QLabel(this);
  надпись_диска_->setObjectName("Надпись_диск_выбранный_для_архивирования");
  надпись_диска_->setWordWrap(true);
  столбец->addWidget(надпись_диска_);
  auto* ряд_папки = new QHBoxLayout;
  надпись_папки_ = new QLabel(this);
  надпись_папки_->setObjectName("Надпись_папка_в_выбранном_диске");
  поле_папки_ = new QLineEdit(this);
  поле_папки_->setObjectName("Поле_ввода_имени_папки");
  поле_папки_->setMaxLength(25);
  ряд_папки->addWidget(надпись_папки_);
  ряд_папки->addWidget(поле_папки_, 1);
  столбец->addLayout(ряд_папки);
  надпись_полного_имени_ = new QLabel(this);
  надпись_полного_имени_->setObjectName("Надпись_полное_имя_сохраняемого_файла");
  надпись_полного_имени_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The reason a damaged file is refused runs longer than the window is wide.
  надпись_полного_имени_->setWordWrap(true);
  столбец->addWidget(надпись_полного_имени_);
  connect(Кнопка_действия(), &QPushButton::clicked, this,
          Обработчик([this] { Нажать_архивировать(); }));
  setMinimumWidth(640);
}

void TФорма_архивирование_данных_расписания::showEvent(QShowEvent* событие) {
  Обработать_событие([&] { При_показе(); });
  QDialog::showEvent(событие);
}

void TФорма_архивирование_данных_расписания::При_показе() {
  Загрузить_картинку();
  группа_установленных_->setEnabled(true);
  группа_съемных_->setEnabled(true);
  // Every showing starts with no volume chosen: the action button stays off until a volume is
  // picked, and the folder field is hidden and enabled again after an earlier archive disabled it.
  Кнопка_действия()->setEnabled(false);
  Кнопка_закрыть()->setEnabled(true);
  надпись_диска_->clear();
  надпись_папки_->clear();
  надпись_полного_имени_->clear();
  поле_папки_->hide();
  поле_папки_->setEnabled(true);
  Заполнить_группы();
  Кнопка_закрыть()->setFocus();
}

void TФорма_архивирование_данных_расписания::Заполнить_группы() {
  Очистить_группы();
  тома_ = поиск_томов_();
  // Each group counts its own buttons and places the n-th at row n / 4, column n % 4; for example
  // the sixth removable volume (n = 5) goes to row 1, column 1.
  int в_группе[2] = {0, 0};
  for (std::size_t i = 0; i < тома_.size(); ++i) {
    const Том& том = тома_[i];
    QGroupBox* группа = том.съёмный ? группа_съемных_ : группа_установленных_;
    auto* кнопка = new QRadioButton(Текст(Путь_для_показа(том.корень)), группа);
    // The raw root is stored on the button for Кнопка_тома to match, while the caption shows the
    // display form.
    кнопка->setProperty("корень", Текст(том.корень));
    int& n = в_группе[том.съёмный ? 1 : 0];
    static_cast<QGridLayout*>(группа->layout())
        ->addWidget(кнопка, n / kТомов_в_ряду, n % kТомов_в_ряду);
    ++n;
    кнопки_томов_->addButton(кнопка, static_cast<int>(i));
  }
}

void TФорма_архивирование_данных_расписания::Очистить_группы() {
  // buttons() returns a copy of the list, so removing inside the loop does not disturb it, and
  // each button leaves the group before it is deleted.
  for (QAbstractButton* кнопка : кнопки_томов_->buttons()) {
    кнопки_томов_->removeButton(кнопка);
    delete кнопка;
  }
  тома_.clear();
}

// Linear search by the stored root; nullptr when no button of the current showing has that root.
QRadioButton* TФорма_архивирование_данных_расписания::Кнопка_тома(const QString& корень) const {
  for (QAbstractButton* кнопка : кнопки_томов_->buttons()) {
    if (кнопка->property("корень").toString() == корень) return static_cast<QRadioButton*>(кнопка);
  }
  return nullptr;
}

void TФорма_архивирование_данных_расписания::При_выборе_тома(const Том& том) {
  // Both groups are locked, so another volume can only be chosen after the window is closed and
  // reopened, which refills them.
  группа_установленных_->setEnabled(false);
  группа_съемных_->setEnabled(false);
  выбранный_том_ = том.корень;
  Кнопка_действия()->setEnabled(true);
  Кнопка_действия()->setDefault(true);
  надпись_диска_->setText("Диск выбранный для архивирования: " +
                          Текст(Путь_для_показа(том.корень)));
  надпись_папки_->setText("Папка в выбранном диске:");
  поле_папки_->show();
  поле_папки_->setFocus();
}

void TФорма_архивирование_данных_расписания::Нажать_архивировать() {
  // Also returns at once when the button is disabled, so a call that bypasses the button cannot
  // start an archive without a chosen volume.
  if (Задача_идёт() || !Кнопка_действия()->isEnabled()) return;
  const std::string имя = поле_папки_->text().toStdString();
  // The first two obstacles leave the name open to correction; a missing program folder disables
  // the action for this showing, since no other name can help.
  if (const auto препятствие = Проверка_перед_архивированием(выбранный_том_, имя)) {
    switch (*препятствие) {
      case Препятствие_архивированию::Недопустимое_имя:
        поле_папки_->setFocus();
        диалоги_.Простое_сообщение(Текст_недопустимого_имени_папки(имя));
        return;
      case Препятствие_архивированию::Внутри_папки_программы:
        поле_папки_->setFocus();
        диалоги_.Простое_сообщение(Текст_архива_внутри_папки_программы());
        return;
      case Препятствие_архивированию::Нет_папки_программы:
        надпись_диска_->setText(Текст(Текст_нет_папки_программы()));
        Кнопка_действия()->setEnabled(false);
        return;
    }
  }
  const fs::path путь = Путь_архива(выбранный_том_, имя);
  std::error_code ошибка;
  // If existence cannot be determined, the error_code overload yields false and no question is
  // asked.
  if (fs::exists(путь, ошибка) && !диалоги_.Вопрос_об_утрате_данных(Вопрос_о_замене_архива(путь))) {
    return;
  }

  надпись_диска_->setText("Идет архивирование данных. Дождитель успешного завершения операции ...");
  // Only the path is copied into the work, no widgets; the second callback takes the result and
  // passes it to Завершить.
  Выполнить<Результат_архивирования>(
      [путь] { return Архивирование_данных(путь); },
      [this, путь, имя](const Результат_архивирования& р) { Завершить(р, путь, имя); });
}

void TФорма_архивирование_данных_расписания::Завершить(const Результат_архивирования& результат,
                                                       const fs::path& путь,
                                                       const std::string& имя_папки) {
  if (результат.итог == Итог_архивирования::Папка_не_создана) {
    // The user may correct the name and try again.
    Кнопка_действия()->setEnabled(true);
    Кнопка_действия()->setDefault(true);
    надпись_диска_->setText("Диск выбранный для архивирования: " +
                            Текст(Путь_для_показа(выбранный_том_)));
    поле_папки_->setFocus();
    QMessageBox окно(QMessageBox::Critical, "Сообщение об ошибке",
                     Текст(Текст_недопустимого_имени_папки(имя_папки)), QMessageBox::Ok, this);
    окно.setTextFormat(Qt::PlainText);  // the folder name as typed
    // The guard object stays alive for the whole modal exec() of the message box.
    Над_окном_поверх_всех над(окно);
    окно.exec();
    return;
  }
  // One archive per opening of the window.
  поле_папки_->setEnabled(false);
  if (результат.итог == Итог_архивирования::Готово) {
    надпись_диска_->setText(Текст(std::string(kАрхивирование_прошло_успешно)));
    надпись_полного_имени_->setText(Текст(Текст_полного_имени_архива(путь)));
  } else {
    надпись_диска_->setText(Текст(std::string(kДанные_не_архивированы)));
    // A damaged file is no matter of the disk: the window says what it is.
    надпись_полного_имени_->setText(Текст(результат.итог == Итог_архивирования::Файл_испорчен
                                              ? результат.причина
                                              : Текст_запрета_архивирования()));
  }
}

}  // namespace korvella
