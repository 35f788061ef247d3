#pragma once

#include "texts/localized_text.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace quorvex {

// A problem with outside input: which file, which line (1-based, 0 when not tied to a line) and why.
struct Error {
    std::string file;
    int line = 0;
    LocalizedText reason;

    // "FILE, line N: reason" in the given language; the parts that are unknown are left out.
    std::string describe(Language language) const;
};

// A value or the Error that prevented it. The core returns these for everything that reads outside
// input; exceptions are kept for programming errors.
template <class T> class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Error error) : m_state(std::move(error)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(m_state); }
    const T& value() const { return std::get<0>(m_state); }
    const Error& error() const { return std::get<1>(m_state); }

private:
    std::variant<T, Error> m_state;
};

template <> class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return *m_error; }

private:
    std::optional<Error> m_error;
};

using Status = Result<void>;

} // namespace quorvex
