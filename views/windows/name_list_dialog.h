// The two list forms of the rooms and the special-room teachers: a count edit
// (two digits, Enter applies it) over a grid of numbered names. The forms say
// which rows may be edited and what their buttons do; the models keep the rules.
#pragma once

#include <QDialog>
#include <string>

#include "shell/step_model.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace korvella {

class Таблица_имён;

class Окно_списка_названий : public QDialog {
 public:
  struct Описание {
    const char* заголовок;
    const char* имя_окна;
    const char* поле;  // object names, as the models' refusals use them
    const char* таблица;
    int ширина_номера;
    int ширина_имени;
  };

  QLabel* Надпись_количества() const { return надпись_; }
  QLineEdit* Поле_количества() const { return поле_; }
  Таблица_имён* Таблица() const { return таблица_; }

 protected:
  Окно_списка_названий(Описание описание, QWidget* родитель);

  // What the model of the form shows and takes.
  virtual std::string Текст_надписи() const = 0;
  virtual const std::string& Текст_поля() const = 0;
  virtual bool Установить_поле(const std::string& текст) = 0;
  virtual std::string Ввод_количества() = 0;
  virtual int Строк() const = 0;
  virtual std::string Ячейка(int строка, int столбец) const = 0;
  virtual bool Строка_редактируема(int строка) const = 0;
  virtual void Изменить(int строка, const std::string& текст) = 0;
  virtual int Текущая_строка() const = 0;

  // The model's data into the controls (after its activation).
  void Загрузить();
  // What is typed (an open cell editor too) into the model.
  void Передать_в_модель();
  // A refused button: the controls show the model's corrections, the focus goes
  // to the control it names.
  void Показать_отказ(const Отказ& отказ);
  QHBoxLayout* Ряд_кнопок() const { return ряд_кнопок_; }

  bool eventFilter(QObject* объект, QEvent* событие) override;

 private:
  void Нажать_ввод_в_поле();
  void Заполнить_таблицу();
  void Выбрать_строку(int строка);
  void Фокус_на(const std::string& элемент);

  Описание описание_;
  QLabel* надпись_ = nullptr;
  QLineEdit* поле_ = nullptr;
  Таблица_имён* таблица_ = nullptr;
  QHBoxLayout* ряд_кнопок_ = nullptr;
  bool загрузка_ = false;
};

}  // namespace korvella
