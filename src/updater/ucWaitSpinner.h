// The wizard's 16 x 16 wait indicator: a ring of eight dots whose shading runs
// round clockwise while busy, eight light grey dots while resting.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "platform/gdi_draw.h"
#include "platform/property_bag.h"

class ucWaitSpinner : public QWidget {
  Q_OBJECT

 public:
  using ColorRef = platform::ColorRef;
  static constexpr int FrameSize = 16;
  static constexpr int RestingFrame = 8;
  static constexpr ColorRef KeyColour = platform::rgb(255, 0, 255);

  explicit ucWaitSpinner(QWidget* parent = nullptr);
  ~ucWaitSpinner() override;

  void PlayWait();
  void StopWait();

  int32_t AnimationSpeed() const { return AnimationSpeed_; }
  void setAnimationSpeed(int32_t value);
  ColorRef BackColor() const { return BackColor_; }
  // Negative values are system-colour codes; they give the default colour.
  void setBackColor(int64_t value);
  bool IsPlaying() const { return IsPlaying_; }
  void setIsPlaying(bool value);

  // The host's life-cycle events.
  void UserControl_InitProperties();
  void UserControl_ReadProperties(const platform::PropertyBag& bag);
  void UserControl_WriteProperties(platform::PropertyBag& bag) const;
  void UserControl_Resize();
  void UserControl_Show();
  void tmrPlay_Timer();

  // Nine frames side by side, made once from the dot and shade tables.
  static const QImage& frameStrip();
  const QImage& workingStrip() const { return working_; }
  const QImage& picture() const { return picture_; }
  int frameCounter() const { return frame_; }
  const QTimer& tmrPlay() const { return tmrPlay_; }
  ColorRef defaultColour() const { return default_; }

 signals:
  void PropertyChanged(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void rebuildWorkingCopy();
  void showFrame(int frame);
  void applyInterval();

  int32_t AnimationSpeed_ = 100;
  ColorRef BackColor_ = 0;
  bool IsPlaying_ = false;
  int frame_ = 0;
  ColorRef default_ = 0;
  QImage working_;
  QImage picture_;
  QTimer tmrPlay_;
  // Whether the timer is switched on; it ticks only with a positive interval.
  bool timerEnabled_ = false;
};
