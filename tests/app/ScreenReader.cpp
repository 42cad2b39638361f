// libatspi first: GLib's headers use names Qt's keywords take.
#include <atspi/atspi.h>

#include "app/ScreenReader.h"

#include <QByteArray>

namespace murivista::test {

namespace {

// How deep a window's controls lie under its application.
constexpr int kDeepestControl = 12;

// The questions' answers as they came: the value, or why none came.
template <typename T> struct Reply {
    // Keeps its default when a call failed, so it means something only while `failure` is empty.
    T value{};
    // Callers test this and not the value, because an empty name or a count of 0 is a valid answer
    // too.
    QString failure;
};

// Takes over the caller's reference and adds none. A shared_ptr made from a null pointer with a
// deleter still runs that deleter, hence the null check before g_object_unref.
Accessible Own(AtspiAccessible* object) {
    return Accessible(object, [](AtspiAccessible* owned) {
        if (owned != nullptr) {
            g_object_unref(owned);
        }
    });
}

// Uses the error up: it is freed here, so it must not be null and must not be read afterwards.
QString Failure(GError* error) {
    const QString text = QString::fromUtf8(error->message);
    g_error_free(error);
    return text;
}

// Shared by the questions that answer with a string, which `ask` selects. The string belongs to
// the caller, so it is copied into the QString and then freed.
Reply<QString> Text(gchar* (*ask)(AtspiAccessible*, GError**), AtspiAccessible* object) {
    GError* error = nullptr;
    gchar* text = ask(object, &error);
    if (error != nullptr) {
        return {{}, Failure(error)};
    }
    Reply<QString> reply{QString::fromUtf8(text), {}};
    g_free(text);
    return reply;
}

Reply<int> ChildCount(AtspiAccessible* object) {
    GError* error = nullptr;
    const int count = atspi_accessible_get_child_count(object, &error);
    return error != nullptr ? Reply<int>{0, Failure(error)} : Reply<int>{count, {}};
}

// The child comes as a new reference and may be null without an error. It goes to Own before the
// error is looked at, so that it is released on both paths.
Reply<Accessible> Child(AtspiAccessible* object, int index) {
    GError* error = nullptr;
    Accessible child = Own(atspi_accessible_get_child_at_index(object, index, &error));
    return error != nullptr ? Reply<Accessible>{{}, Failure(error)} : Reply<Accessible>{child, {}};
}

// The listener hands each event over to its callback, which must free it. `count` is the address
// of `events_`, given when the listener was made.
void CountEvent(AtspiEvent* event, void* count) {
    ++*static_cast<int*>(count);
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

// Walks depth first, the object itself before its children, and stops at the first match or the
// first failure. An answer with neither `found` nor `failure` means that the whole walk met no
// such object.
Answer Search(AtspiAccessible* object, const QString& role, const QString& name, int depth) {
    const Reply<QString> itsRole = Text(atspi_accessible_get_role_name, object);
    const Reply<QString> itsName = Text(atspi_accessible_get_name, object);
    if (!itsRole.failure.isEmpty() || !itsName.failure.isEmpty()) {
        return {{}, itsRole.failure + itsName.failure};
    }
    if (itsRole.value == role && itsName.value == name) {
        // The caller keeps its own reference to `object`, so the result needs one more for Own to
        // release.
        return {Own(static_cast<AtspiAccessible*>(g_object_ref(object))), {}};
    }
    // Tested after the match, so a tree can itself be found although its rows are not walked. With
    // the root at depth 0, objects at depth 12 are still compared but their children are not asked
    // for.
    if (itsRole.value == QLatin1String("tree") || depth == kDeepestControl) {
        return {};
    }
    const Reply<int> count = ChildCount(object);
    // A failed count skips the loop, and its failure is returned at the end.
    for (int i = 0; count.failure.isEmpty() && i < count.value; ++i) {
        const Reply<Accessible> child = Child(object, i);
        if (!child.failure.isEmpty()) {
            return {{}, child.failure};
        }
        if (child.value) {
            Answer answer = Search(child.value.get(), role, name, depth + 1);
            if (answer.found || !answer.failure.isEmpty()) {
                return answer;
            }
        }
    }
    return {{}, count.failure};
}

} // namespace

ScreenReader::ScreenReader(const QString& sessionAddress) {
    // The accessibility bus is found through the session bus alone.
    qputenv("DBUS_SESSION_BUS_ADDRESS", sessionAddress.toUtf8());
    // libatspi would take a bus address from this variable or from the X display before asking the
    // session bus, so both must be gone before atspi_init.
    qunsetenv("AT_SPI_BUS_ADDRESS");
    qunsetenv("DISPLAY");
    // Any result but 0 counts as failure, also the 1 that atspi_init gives when it already ran in
    // this process.
    if (atspi_init() != 0) {
        error_ = QStringLiteral("libatspi did not start");
        return;
    }
    AtspiAccessible* desktop = atspi_get_desktop(0);
    // Without this libatspi may answer from its cache instead of asking the program again.
    atspi_accessible_set_cache_mask(desktop, ATSPI_CACHE_NONE);
    g_object_unref(desktop);
    AtspiEventListener* listener = atspi_event_listener_new(CountEvent, &events_, nullptr);
    // A kind that cannot be registered does not keep the others from being tried; `error_` then
    // tells of the last one that failed.
    for (const char* kind : {"object:", "window:", "focus:"}) {
        GError* error = nullptr;
        if (!atspi_event_listener_register(listener, kind, &error)) {
            error_ = QStringLiteral("cannot listen to %1: %2")
                         .arg(QString::fromLatin1(kind), Failure(error));
        }
    }
    // Registered listeners live on in libatspi until it ends.
    g_object_unref(listener);
}

ScreenReader::~ScreenReader() {
    atspi_exit();
}

void ScreenReader::SetPatience(int milliseconds) {
    // The first value limits a call; the second is the time after an application's start in which
    // libatspi does not yet enforce that limit.
    atspi_set_timeout(milliseconds, milliseconds);
}

Answer ScreenReader::Application(qint64 processId) {
    AtspiAccessible* desktop = atspi_get_desktop(0);
    Answer answer;
    const Reply<int> count = ChildCount(desktop);
    answer.failure = count.failure;
    // Only a failed count ends up in the answer. A child that is null or fails to come is passed
    // over, so an empty answer means that the process is not listed yet.
    for (int i = 0; !answer.found && answer.failure.isEmpty() && i < count.value; ++i) {
        const Reply<Accessible> application = Child(desktop, i);
        GError* error = nullptr;
        if (application.value &&
            atspi_accessible_get_process_id(application.value.get(), &error) == processId) {
            // Set for the application too, so that later questions about its objects reach the
            // program.
            atspi_accessible_set_cache_mask(application.value.get(), ATSPI_CACHE_NONE);
            answer.found = application.value;
        }
        if (error != nullptr) {
            // One that ended meanwhile does not answer; the others still do.
            g_error_free(error);
        }
    }
    g_object_unref(desktop);
    return answer;
}

Answer ScreenReader::Find(const Accessible& root, const QString& role, const QString& name) {
    return Search(root.get(), role, name, 0);
}

bool ScreenReader::Showing(const Accessible& object) {
    AtspiStateSet* states = atspi_accessible_get_state_set(object.get());
    const bool showing = atspi_state_set_contains(states, ATSPI_STATE_SHOWING);
    g_object_unref(states);
    return showing;
}

TextAnswer ScreenReader::ShownText(const Accessible& object) {
    AtspiText* text = atspi_accessible_get_text_iface(object.get());
    if (text == nullptr) {
        return {{}, QStringLiteral("it has no text")};
    }
    GError* error = nullptr;
    const int count = atspi_text_get_character_count(text, &error);
    // Asked only after the count came without an error, since a GError that is already set must
    // not be passed to a further call.
    gchar* shown = error == nullptr ? atspi_text_get_text(text, 0, count, &error) : nullptr;
    // Released before the error is looked at, so that both returns below leave nothing behind.
    g_object_unref(text);
    if (error != nullptr) {
        return {{}, Failure(error)};
    }
    TextAnswer answer{QString::fromUtf8(shown), {}};
    g_free(shown);
    return answer;
}

QString ScreenReader::Press(const Accessible& object) {
    AtspiAction* action = atspi_accessible_get_action_iface(object.get());
    if (action == nullptr) {
        return QStringLiteral("it has no action");
    }
    GError* error = nullptr;
    atspi_action_do_action(action, 0, &error);
    g_object_unref(action);
    return error != nullptr ? Failure(error) : QString();
}

// An iteration that may not block returns false when nothing was waiting, which ends the loop
// early. CountEvent runs inside these iterations.
void ScreenReader::TakeEvents() {
    // Bounded, in case the program sends them faster than they are taken.
    for (int i = 0; i < 10000 && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

} // namespace murivista::test
