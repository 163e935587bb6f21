// The notice that the general position's circles cannot be read: they
// overlap one another or touch a symmetry element in some view. It offers a
// clear general position nearby, and changes nothing until asked.
#pragma once

#include <QFrame>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "entry/window_location.hpp"
#include "group/identify.hpp"
#include "model/module1.hpp"

class QLabel;
class QPushButton;

namespace tessarin {

// A clear general position near `start` for the construction of `m`, whose
// group `report` names; or why there is none.
ClearPositionAnswer find_clear_position(const Module1& m, const GroupReport& report,
                                        const std::array<double, 3>& start);

class PositionNotice : public QFrame {
  Q_OBJECT
 public:
  // `use` is called with the position the button chose.
  PositionNotice(QWidget* parent, std::function<void(const std::array<double, 3>&)> use);

  // Follows the record: when the construction, the positions switch or the
  // line thickness changed, works out again whether the general position is
  // clear, and shows the notice while the positions show and it is not.
  // Returns whether the notice was shown or hidden.
  bool follow(const Module1& m, const GroupReport& report);

  // Places the notice across the content area, `width` wide, at `top`.
  void place(int top, int width);
  // The height it takes from the views: 0 while hidden.
  int takenHeight() const;

  QLabel* text() const { return text_; }
  QPushButton* useButton() const { return use_; }
  // The position the button gives, if any.
  const std::optional<std::array<double, 3>>& found() const { return found_; }

 signals:
  // Closed by the user: the views may take its room back.
  void dismissed();

 private:
  QLabel* text_ = nullptr;
  QPushButton* use_ = nullptr;
  std::function<void(const std::array<double, 3>&)> onUse_;
  std::optional<std::array<double, 3>> found_;
  // What the notice was worked out from; dismissed until that changes.
  std::uint64_t revision_ = 0;
  Integer eqpos_ = -1;
  Integer linethickness_ = -1;
  bool crowded_ = false;
  bool dismissed_ = false;
};

}  // namespace tessarin
