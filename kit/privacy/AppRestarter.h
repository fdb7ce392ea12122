#pragma once
// Starts the app again after a data deletion, as a fresh process; when that cannot be done the
// app quits, so that nothing of the deleted state runs on.
namespace kit {

class AppRestarter {
public:
    static void Restart();
};

}  // namespace kit
