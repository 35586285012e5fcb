// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A background job's answer as a window takes it: told on the program's thread once it is there,
// and awaited by a step that needs it.

#include "shell/background_job.h"
#include "shell/steps.h"

#include <QCoreApplication>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace jkv {

// A job's `finished` for owner: runs arrived(owner) on the program's thread, unless owner has gone
// meanwhile.
template <class Owner, class Arrived>
std::function<void()> told_on_thread_of(Owner* owner, Arrived arrived) {
    return [guard = QPointer<Owner>(owner), arrived = std::move(arrived)] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, arrived] {
                if (guard)
                    arrived(*guard);
            },
            Qt::QueuedConnection);
    };
}

// The job's answer once it is there, waiting for owner's signal that it arrived; nothing when there
// is no job, owner goes first, or the job had no answer.
template <class T, class Owner, class Signal>
Task<std::optional<T>> answer_of(std::shared_ptr<BackgroundJob<T>> job, Owner* owner,
                                 Signal arrived) {
    const QPointer<Owner> guard(owner);
    while (job && !job->ready() && guard) {
        // Named before it is awaited: g++ 12 destroys a temporary made inside co_await twice.
        Task<> arrival = next_signal(owner, arrived);
        co_await arrival;
    }
    if (!job || !guard)
        co_return std::nullopt;
    co_return job->result();
}

} // namespace jkv
