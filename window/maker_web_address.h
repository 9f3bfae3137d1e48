#pragma once

namespace window {

// The maker's home page. It has no site of its own yet, so the address stays on a domain
// reserved for examples.
inline constexpr char kMakerWebAddress[] = "https://www.varnelo.example/";

}  // namespace window
