/*
 * Keeps in announced_ the requests passed to the wrapped drafts and not yet taken. Take tops the
 * queue up before and after, and Announce pulls from upcoming_ until the queue is Lookahead() long
 * or an empty answer ends the pulling for good.
 */
#include "window/core/AnnouncingDrafts.h"

#include <algorithm>

namespace murivista {

AnnouncingDrafts::AnnouncingDrafts(ThumbnailDrafts& drafts, Upcoming upcoming)
    : drafts_(drafts), upcoming_(std::move(upcoming)) {}

AnnouncingDrafts::~AnnouncingDrafts() {
    ForgetExpected();
}

void AnnouncingDrafts::Expect(const ThumbnailRequest& request) {
    announced_.push_back(request);
    drafts_.Expect(request);
}

ThumbnailDraft AnnouncingDrafts::Take(const ThumbnailRequest& request) {
    // Filled first, so that even the first request can be found in the queue.
    Announce();
    const auto found = std::find(announced_.begin(), announced_.end(), request);
    // Those before it were passed over; without it, the drafts forget them all.
    announced_.erase(announced_.begin(), found == announced_.end() ? found : found + 1);
    ThumbnailDraft draft = drafts_.Take(request);
    Announce();
    return draft;
}

void AnnouncingDrafts::ForgetExpected() {
    announced_.clear();
    // Without this, the next Take would start announcing again.
    exhausted_ = true;
    drafts_.ForgetExpected();
}

void AnnouncingDrafts::Announce() {
    while (!exhausted_ && static_cast<int>(announced_.size()) < drafts_.Lookahead()) {
        const std::optional<ThumbnailRequest> next = upcoming_();
        if (!next) {
            exhausted_ = true;
            return;
        }
        Expect(*next);
    }
}

} // namespace murivista
