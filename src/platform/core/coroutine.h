#pragma once
// g++ ships <coroutine>; the web compiler's libc++ may only have the experimental header.
#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif
