/*
 * Collects log messages through a listener into a record guarded by a mutex, and at the end
 * reports the errors that no test has taken out.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include "engine/base/Strings.h"

namespace zorb {

// The listener holds its own share of the record, so the record lives as long as either of them.
LogCapture::LogCapture()
    : listener_([record = record_](std::string_view message, std::string_view trace, LogType type) {
          const std::scoped_lock lock(record->mutex);
          record->messages.emplace_back(message);
          if (type == LogType::Error || type == LogType::Exception) {
              // The trace is kept with the message, so TakeErrors can match either; Count sees
              // messages alone.
              record->errors.push_back(fmt::format("{}\n{}", message, trace));
          }
      }) {
    Log::SetEcho(std::getenv("ZORB_TEST_LOG") != nullptr);
}

LogCapture::~LogCapture() {
    listener_.Stop();
    Log::SetEcho(true);
    for (const std::string& error : record_->errors) ADD_FAILURE() << "Unexpected in the log: " << error;
}

int LogCapture::Count(std::string_view text) const {
    const std::scoped_lock lock(record_->mutex);
    return std::ranges::count_if(record_->messages,
                                 [&](const auto& message) { return Contains(message, text); });
}

int LogCapture::TakeErrors(std::string_view text) {
    const std::scoped_lock lock(record_->mutex);
    // Only the errors go: the same text stays in messages for Count and Text.
    return std::erase_if(record_->errors, [&](const auto& error) { return Contains(error, text); });
}

std::string LogCapture::Text() const {
    const std::scoped_lock lock(record_->mutex);
    return fmt::format("{}", fmt::join(record_->messages, "\n"));
}

}  // namespace zorb
