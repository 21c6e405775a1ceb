// The wizard's etched separator: a grey line over a white one, always as wide
// as the control and two pixels high.
#pragma once

#include <QImage>
#include <QWidget>

#include "platform/gdi_draw.h"

class ucHorizontal3DLine : public QWidget {
  Q_OBJECT

 public:
  struct Line {
    int X1, Y1, X2, Y2;
    platform::ColorRef BorderColor;
  };

  explicit ucHorizontal3DLine(QWidget* parent = nullptr);

  void UserControl_Resize();
  const Line& LineA() const { return LineA_; }
  const Line& LineB() const { return LineB_; }
  // The control as drawn.
  QImage picture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Line LineA_{0, 0, 0, 0, platform::rgb(128, 128, 128)};
  Line LineB_{0, 1, 0, 1, platform::rgb(255, 255, 255)};
};
