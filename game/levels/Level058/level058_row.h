#pragma once
// One row of the abacus, on a rail with a box collider. Each tap slides the next washer from
// the right to the left; the tap after the last one sends the whole row back to the right.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level058Row : public Component {
public:
    std::vector<ObjectRef> arrShaiba;  // the row's washers (each a Level058Shaiba), in moving order

    void OnTouchDown(Vec2 screenPos);
    /// The next washer to the left, or the full row back to the right.
    void shaibaToLeft();
    /// The number of washers standing on the left.
    int getLeftShaibaCount() const;
    /// Every washer slides back to the right.
    void toStartPosition();
    /// The row takes taps again.
    void enableCollider();

    static void describe(TypeBuilder<Level058Row>& t);

protected:
    void onStart() override;

private:
    void setColliderEnabled(bool on);
    void tellController();

    ObjectRef items;  // "Items", where the controller sits
};

}  // namespace kh
