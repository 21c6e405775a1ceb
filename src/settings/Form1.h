// The settings program's one window: edits the client's config.ini.
#pragma once

#include <QWidget>
#include <array>
#include <filesystem>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);

  // The window's Load event: fills every control from the file.
  void Form_Load();
  // The button: writes every control back and reports it.
  void SaveSettings();
  void HScroll1_Change();

  std::filesystem::path SettingsFile() const;

  std::array<QGroupBox*, 4> Frame1{};
  std::array<QCheckBox*, 10> Check1{};
  std::array<QLabel*, 2> Label1{};
  QComboBox* Combo1 = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool loaded_ = false;
};
