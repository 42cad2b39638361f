#pragma once

#include <QLocale>

namespace murivista::test {

// The user's locale for one scope, as the program reads it (QLocale()); the
// one before comes back at its end.
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale) : old_(QLocale()) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(old_); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QLocale old_;
};

} // namespace murivista::test
