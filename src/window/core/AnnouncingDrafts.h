#pragma once

#include "library/ThumbnailDrafts.h"

#include <deque>
#include <functional>
#include <optional>

namespace murivista {

// Announces the requests a long operation will make, as far ahead as the
// drafts it wraps can use, each time one is taken: so workers decode the
// next pictures while this thread adds the present one. `upcoming` gives
// the requests in the order they will be taken; a request that is passed
// over is forgotten when a later one is taken.
class AnnouncingDrafts final : public ThumbnailDrafts {
public:
    using Upcoming = std::function<std::optional<ThumbnailRequest>()>;

    AnnouncingDrafts(ThumbnailDrafts& drafts, Upcoming upcoming);
    ~AnnouncingDrafts() override;
    AnnouncingDrafts(const AnnouncingDrafts&) = delete;
    AnnouncingDrafts& operator=(const AnnouncingDrafts&) = delete;

    int Lookahead() const override { return drafts_.Lookahead(); }
    void Expect(const ThumbnailRequest& request) override;
    ThumbnailDraft Take(const ThumbnailRequest& request) override;
    void ForgetExpected() override;

private:
    void Announce();

    ThumbnailDrafts& drafts_;
    Upcoming upcoming_;
    std::deque<ThumbnailRequest> announced_;
    bool exhausted_ = false;
};

} // namespace murivista
