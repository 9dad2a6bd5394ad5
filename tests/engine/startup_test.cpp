/*
 * Checks the gate that holds threads back until the first picture, and the library wrapper that
 * remembers a failed lookup.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/first_picture.h"
#include "engine/shared_library.h"

namespace zv {
namespace {

using namespace std::chrono_literals;

TEST(FirstPicture, HoldsBackOtherThreadsOnlyWhileAWindowOpens) {
  AwaitFirstPicture();  // no window: at once

  ExpectFirstPicture();
  AwaitFirstPicture();  // the window's own thread: at once
  // Declared before the worker, which writes to it and is joined on destruction.
  std::atomic<bool> through = false;
  std::jthread worker([&] {
    AwaitFirstPicture();
    through = true;
  });
  // Gives the worker time to get through if nothing held it.
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(through);
  NoteFirstPicture();
  worker.join();
  EXPECT_TRUE(through);
}

TEST(SharedLibrary, IsCompleteOnlyWithEveryFunctionAskedOf) {
  const SharedLibrary libc("libc.so.6");
  const auto length = libc.Find<decltype(strlen)>("strlen");
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("zevaro"), 6);
  EXPECT_TRUE(libc.IsComplete());
  EXPECT_EQ(libc.Find<void()>("zv_no_such_function"), nullptr);
  // One failed lookup is enough, though strlen was found before it.
  EXPECT_FALSE(libc.IsComplete());

  const SharedLibrary missing("libzevaro-missing.so.0");
  EXPECT_EQ(missing.Find<decltype(strlen)>("strlen"), nullptr);
  EXPECT_FALSE(missing.IsComplete());
}

}  // namespace
}  // namespace zv
