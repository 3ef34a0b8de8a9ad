// A value or the reason there is none: what loaders and parsers return.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace tessel {

/// Why an operation failed, for callers that act on the reason rather than on the text.
enum class ErrorCode {
    Failed, ///< no reason more particular than the message
    FileMissing, ///< the named file does not exist
    FileUnreadable, ///< the file exists but could not be opened or read
    NotARegularFile, ///< the name is a folder, a FIFO, a device or a socket, which is neither read nor replaced
    FileTooLarge, ///< the file is larger than anything its format holds
    FileUnwritable, ///< the file could not be written; the old one, if any, is unchanged
    NotAMapFile, ///< the bytes are no map file ("File type mistmatch.")
    InvalidVariableCount, ///< a variable count outside 2 to 8
    InvalidCell, ///< a data cell holds something other than nothing, "1", "0" or "*"
    InvalidSymbol, ///< a set list holds a character other than digits, "," and "-"
    InvalidFormula, ///< a formula fails its check
    ResultCheckFailed, ///< the result formula does not give the map back
};

struct Error {
    std::string message;
    ErrorCode code = ErrorCode::Failed;
};

template <typename T> class Result {
public:
    Result(T value)
        : m_value(std::move(value))
    {
    }
    Result(Error error)
        : m_error(std::move(error))
    {
    }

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
    ErrorCode code() const { return m_error.code; }
    const Error& failure() const { return m_error; }

private:
    std::optional<T> m_value;
    Error m_error;
};

/// The outcome of an operation that returns nothing.
class Status {
public:
    Status() = default;
    Status(Error error)
        : m_failed(true)
        , m_error(std::move(error))
    {
    }
    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return m_error.message; }
    ErrorCode code() const { return m_error.code; }
    const Error& failure() const { return m_error; }

private:
    bool m_failed = false;
    Error m_error;
};

} // namespace tessel
