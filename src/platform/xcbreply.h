#pragma once

#include <cstdlib>
#include <memory>

// An xcb reply, which the library hands over to be freed with free().
template <typename Reply> struct FreeXcbReply
{
    void operator()(Reply *reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeXcbReply<Reply>>;
