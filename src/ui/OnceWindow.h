// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>

#include <utility>

namespace zt {

// A window its owner makes on first use and afterwards only hides and shows again, so that
// its controls keep their contents. The owner keeps it by its type; its Qt parent deletes it.
template <class Form> class OnceWindow {
  public:
    // The window, made from `args` on first use (the same args every time).
    template <class... Args> Form& operator()(Args&&... args) {
        if (!form_) form_ = new Form(std::forward<Args>(args)...);
        return *form_;
    }
    // Whether the window has been made yet, for wiring it once as it is made.
    bool made() const { return !form_.isNull(); }

  private:
    QPointer<Form> form_;
};

} // namespace zt
