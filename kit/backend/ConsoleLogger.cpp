/*
 * Ends each message with a plain newline and no explicit flush; warnings share the ordinary
 * messages' stream, told apart by prefix.
 */
#include "kit/backend/ConsoleLogger.h"

#include <iostream>

namespace kit {

void ConsoleLogger::Log(const std::string& message) { std::cout << message << '\n'; }
void ConsoleLogger::LogWarning(const std::string& message) { std::cout << "WARNING: " << message << '\n'; }
void ConsoleLogger::LogError(const std::string& message) { std::cerr << "ERROR: " << message << '\n'; }

}  // namespace kit
