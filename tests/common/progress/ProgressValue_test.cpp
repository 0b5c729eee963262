/*
 * Checks when a ProgressValue tells its observers, which of them it tells, and which figures it
 * refuses. An unforced notify is expected to stay silent if the last report, even one made through
 * another value, had the same figures and message.
 */
#include "common/progress/ProgressValue.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "tests/common/progress/RecordingObserver.h"

namespace {

typedef ProgressValue<unsigned long> Value;

TEST(ProgressValueTest, UnchangedFiguresReachTheObserversOnceEvenFromAnotherValue) {
    auto seen = boost::make_shared<RecordingObserver>();
    Value first(0, 10);
    Value second(0, 10);
    first.add_observer(seen);
    second.add_observer(seen);

    first.set_value(3);
    first.notify(false);
    first.notify(false);  // the same triple again
    second.set_value(3);
    second.notify(false);  // the same triple from another value right after
    EXPECT_EQ(1, seen->updates);

    second.notify(true);
    EXPECT_EQ(2, seen->updates) << "force tells the observers anyway";
    second.set_message("retry");
    second.notify(false);
    EXPECT_EQ(3, seen->updates) << "a new message is a change";
}

TEST(ProgressValueTest, ObserversAreToldInOrderOnceEachAndExpiredOnesAreSkipped) {
    // Declared before the observers, which keep a pointer to it and append their names on each
    // update.
    std::vector<std::string> order;
    auto a = boost::make_shared<RecordingObserver>(&order, "a");
    auto b = boost::make_shared<RecordingObserver>(&order, "b");
    Value value(0, 0, "x");
    value.add_observer(a);
    value.add_observer(b);
    value.add_observer(a);  // no second entry
    {
        // This block holds the only named owner, so the observer has expired by the time of the
        // notify.
        auto gone = boost::make_shared<RecordingObserver>(&order, "gone");
        value.add_observer(gone);
    }
    value.set_value(7);
    value.notify(true);
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), order);
}

TEST(ProgressValueTest, AValueAboveANonZeroMaximumIsAnInternalError) {
    Value value(0, 5);
    value.set_value(5);
    // The unary plus turns each lambda into a plain function pointer, giving the list one element
    // type. Starting at 5 of 5, the changes would give 6 of 5, 9 of 8 and 5 of 4.
    for (const auto& change : {+[](Value& v) { v.set_value(6); },  //
                               +[](Value& v) { v.set(9, 8); },     //
                               +[](Value& v) { v.set_maximum(4); }}) {
        try {
            change(value);
            ADD_FAILURE() << "no error";
        } catch (const error& e) {
            EXPECT_EQ(error::INTERNAL, e.e_class);
            EXPECT_NE(std::string::npos, e.message().find("common/progress/ProgressValue"));
        }
    }
    // A refused change must leave the old value in place.
    EXPECT_EQ(5u, value.value());
    value.set(100, 0);  // no maximum: anything goes
    EXPECT_EQ(100u, value.value());
}

}  // namespace
