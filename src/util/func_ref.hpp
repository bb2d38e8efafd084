// A non-owning reference to something callable.
//
// The root finders and the integrator call a function of one argument many
// times and never keep it beyond the call, so they take it by reference: a
// plain function, a function pointer or a lambda (captures included) all fit,
// and nothing is allocated. The referenced object must outlive the call that
// uses it, which a lambda written at the call site always does.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace harlox {

template <class Sig>
class FuncRef;

template <class R, class... A>
class FuncRef<R(A...)> {
 public:
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FuncRef> && std::is_invocable_r_v<R, F&, A...>)
  FuncRef(F&& f) noexcept {  // NOLINT: implicit on purpose, like a function pointer
    using Fn = std::remove_reference_t<F>;
    if constexpr (std::is_function_v<Fn> || std::is_pointer_v<std::remove_cvref_t<F>>) {
      // A plain function (or pointer to one) is stored as the pointer itself.
      using Ptr = std::conditional_t<std::is_function_v<Fn>, Fn*, std::remove_cvref_t<F>>;
      fn_ = reinterpret_cast<void (*)()>(static_cast<Ptr>(f));
      call_ = [](Target t, A... a) -> R {
        return std::invoke(reinterpret_cast<Ptr>(t.fn), std::forward<A>(a)...);
      };
    } else {
      obj_ = const_cast<void*>(static_cast<const void*>(std::addressof(f)));
      call_ = [](Target t, A... a) -> R {
        return std::invoke(*static_cast<Fn*>(t.obj), std::forward<A>(a)...);
      };
    }
  }

  R operator()(A... a) const { return call_(Target{obj_, fn_}, std::forward<A>(a)...); }

 private:
  struct Target {
    void* obj;
    void (*fn)();
  };
  void* obj_ = nullptr;
  void (*fn_)() = nullptr;
  R (*call_)(Target, A...) = nullptr;
};

// The integrand or search function: one 32-bit real by reference, a 32-bit
// or a 64-bit real back.
using RealFunc = FuncRef<float(float&)>;
using RealFuncD = FuncRef<double(float&)>;

}  // namespace harlox
