// The updater's owner-drawn progress bar: ten looks chosen by Scrolling, drawn
// into a back buffer and copied onto the control in one go, so the bar never
// shows half a picture. The position is kept as a whole percentage.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/gdi_draw.h"
#include "platform/property_bag.h"

class QFont;

class XP_ProgressBar : public QWidget {
  Q_OBJECT

 public:
  using ColorRef = platform::ColorRef;
  using Rect = platform::GdiRect;

  // A colour with the top bit set names a system colour by its low bits.
  static constexpr ColorRef SystemHighlight = 0x8000000D;

  // The host places the control at its size before it starts.
  explicit XP_ProgressBar(QSize size = QSize(0, 0), QWidget* parent = nullptr);
  ~XP_ProgressBar() override;

  void DrawProgressBar();
  void DrawLine(int x1, int y1, int x2, int y2, QImage* dc, ColorRef colour);
  // Both colours come back resolved.
  void DrawGradient(ColorRef& startColour, ColorRef& endColour, int x, int y, int a, int b, QImage* dc,
                    bool horizontal);
  void pDraw(QImage* dc, int sourceX, int sourceY, int width, int height, int destX, int destY);

  void setBrushStyle(int32_t value);
  ColorRef Color() const { return colour_; }
  void setColor(ColorRef value);
  std::shared_ptr<QFont> Font() const { return Font_; }
  void setFont(std::shared_ptr<QFont> value);
  QWidget* hWnd() const { return hWnd_; }
  void sethWnd(QWidget* value) { hWnd_ = value; }
  QImage* hdc() const { return dc_; }
  void sethdc(QImage* ignored = nullptr);
  std::shared_ptr<QImage> Image() const { return Image_; }
  void setImage(std::shared_ptr<QImage> value);
  int32_t Min() const { return Min_; }
  void setMin(int32_t value);
  int32_t Max() const { return Max_; }
  void setMax(int32_t value);
  int32_t Orientation() const { return Orientation_; }
  void setOrientation(int32_t value);
  int32_t Scrolling() const { return Scrolling_; }
  void setScrolling(int32_t value);
  bool ShowText() const { return ShowText_; }
  void setShowText(bool value);
  int32_t Value() const;
  void setValue(int32_t value);

  // The host's life-cycle events.
  void UserControl_ReadProperties(const platform::PropertyBag& bag);
  void UserControl_WriteProperties(platform::PropertyBag& bag) const;
  void UserControl_Resize();
  void UserControl_Paint();

  // What the control shows: its own surface, which keeps the last picture.
  const QImage& surface() const { return surface_; }
  int32_t percentage() const { return p_; }
  int32_t brushStyle() const { return BrushStyle_; }
  bool bufferInUse() const { return bufferInUse_; }
  QSize bufferSize() const { return {bufferWidth_, bufferHeight_}; }
  const Rect& fillBox() const { return fillBox_; }
  const Rect& captionBox() const { return captionBox_; }

  static ColorRef ResolveColor(ColorRef value);
  static ColorRef LightenColor(ColorRef base, int floor);
  static ColorRef BlendColors(ColorRef first, ColorRef second, int weight);

 signals:
  // The host's change notice: the named setting is to be saved.
  void PropertyChanged(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FillBox(const Rect& box, ColorRef fillColour);
  void FrameBox(const Rect& box, ColorRef frameColour);
  QImage* EnsureBuffer(int w, int h);
  void CreateBuffer(int w, int h);
  void ReleaseBuffer();

  void ComputeXpFill();
  void DrawXpBody();
  void DrawBlockGaps();
  void DrawXpFrame();
  void DrawFlatStyle();
  void DrawEtchedStyle();
  void DrawShadedStyle();
  void DrawDarkStyle();
  void DrawHatchedStyle();
  void DrawPictureStyle();
  void DrawGlossyStyle();
  void DrawCaption();
  void MeasureCaption(const std::string& text);
  void DrawCaptionHighlight(const std::string& text);

  // Keeps the own surface as large as the control, its picture kept.
  void syncSurface();
  QFont captionFont() const;

  ColorRef colour_ = 0;
  QImage* dc_ = nullptr;
  QWidget* hWnd_ = nullptr;
  int32_t Max_ = 100;
  int32_t Min_ = 0;
  int32_t p_ = 0;
  bool ShowText_ = false;
  int32_t Scrolling_ = 0;
  int32_t Orientation_ = 0;
  int32_t BrushStyle_ = 0;
  std::shared_ptr<QImage> Image_;
  bool bufferInUse_ = false;
  QImage buffer_;
  std::shared_ptr<QFont> Font_;
  int bufferWidth_ = 0;
  int bufferHeight_ = 0;
  double fillFraction_ = 0;
  Rect clientBox_;
  Rect fillBox_;
  Rect gapBox_;
  Rect captionBox_;
  int32_t blockWidth_ = 0;
  int32_t gapWidth_ = 0;

  QImage surface_;
  bool inPaint_ = false;
};
