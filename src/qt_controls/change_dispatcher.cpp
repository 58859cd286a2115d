/*
 * The registry's listener and the dispatcher share one Queue, kept alive by shared ownership.
 * Under the mutex the listener records each (window, control) once, in order of first notice, and
 * posts a single queued Flush while none is outstanding. Flush takes the whole list under the
 * lock, resets it, and calls the sink outside the lock. The destructor detaches the listener and
 * clears owner, so late notifications are ignored.
 */
#include "qt_controls/change_dispatcher.h"

#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace pk {

using ControlKey = std::pair<std::string, std::string>;

struct ChangeDispatcher::Queue {
  std::mutex mutex;
  // waiting rejects repeats, and order keeps the first-notice order that the sink sees.
  std::set<ControlKey> waiting;
  std::vector<ControlKey> order;
  // Where the flush is posted; null once the dispatcher is gone.
  ChangeDispatcher* owner = nullptr;
  bool posted = false;
};

ChangeDispatcher::ChangeDispatcher(UiRegistry& registry, Sink sink)
    : registry_(registry), sink_(std::move(sink)), queue_(std::make_shared<Queue>()), receiver_(std::make_unique<QObject>()) {
  queue_->owner = this;
  // The lambda holds the queue by shared_ptr, so a listener still running on another thread never
  // touches a freed queue.
  registry_.SetChangeListener([queue = queue_](const std::string& window, const std::string& control) {
    std::lock_guard lock(queue->mutex);
    if (!queue->owner) return;
    if (queue->waiting.insert({window, control}).second) queue->order.push_back({window, control});
    if (queue->posted) return;
    queue->posted = true;
    ChangeDispatcher* owner = queue->owner;
    // The call is queued to receiver_, which was made on the GUI thread, so Flush runs there. Once
    // receiver_ is destroyed with the dispatcher, Qt drops any call still queued to it.
    QMetaObject::invokeMethod(owner->receiver_.get(), [owner] { owner->Flush(); }, Qt::QueuedConnection);
  });
}

ChangeDispatcher::~ChangeDispatcher() {
  registry_.SetChangeListener({});
  std::lock_guard lock(queue_->mutex);
  // From now on the listener returns before touching the lists or posting.
  queue_->owner = nullptr;
}

bool ChangeDispatcher::Pending() const {
  std::lock_guard lock(queue_->mutex);
  return !queue_->order.empty();
}

void ChangeDispatcher::Flush() {
  std::vector<ControlKey> order;
  {
    std::lock_guard lock(queue_->mutex);
    // Swapping under the lock means a notice that arrives while the sink runs lands in a fresh
    // list; clearing posted lets that notice post the next flush.
    order.swap(queue_->order);
    queue_->waiting.clear();
    queue_->posted = false;
  }
  for (const auto& [window, control] : order) sink_(window, control);
}

}  // namespace pk
