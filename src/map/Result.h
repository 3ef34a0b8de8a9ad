// A value or the reason there is none: what loaders and parsers return.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace tessel {

struct Error {
    std::string message;
};

template <typename T> class Result {
public:
    Result(T value) : m_value(std::move(value)) { }
    Result(Error error) : m_error(std::move(error)) { }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const
    {
        assert(ok());
        return *m_value;
    }
    T& value()
    {
        assert(ok());
        return *m_value;
    }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    const std::string& error() const { return m_error.message; }

private:
    std::optional<T> m_value;
    Error m_error;
};

/// The outcome of an operation that returns nothing.
class Status {
public:
    Status() = default;
    Status(Error error) : m_failed(true), m_error(std::move(error)) { }
    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return m_error.message; }

private:
    bool m_failed = false;
    Error m_error;
};

} // namespace tessel
