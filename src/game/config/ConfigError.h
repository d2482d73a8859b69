#pragma once

#include <stdexcept>
#include <string>

namespace Content::Scripts::Config {

// A configuration file that cannot be used as it stands. The message is the one line shown at start:
// the file, the key path and what was expected.
class ConfigError : public std::runtime_error {
public:
    ConfigError(std::string file, std::string keyPath, std::string problem)
        : std::runtime_error(Format(file, keyPath, problem)),
          file(std::move(file)),
          keyPath(std::move(keyPath)),
          problem(std::move(problem)) {}

    const std::string& File() const { return file; }
    const std::string& KeyPath() const { return keyPath; }
    const std::string& Problem() const { return problem; }

private:
    static std::string Format(const std::string& f, const std::string& k, const std::string& p) {
        return "Config error in " + f + (k.empty() ? "" : " at " + k) + ": " + p;
    }
    std::string file;
    std::string keyPath;
    std::string problem;
};

}  // namespace Content::Scripts::Config
