// One request of the page server to the web backend, parsed: the command and its document.
#include "common/transport/BackendRequest.h"

#include "common/base/error.h"

namespace {

error request_error(const std::string& text) {
    error e = error::internal();
    e << text;
    return e;
}

}  // namespace

BackendRequest::BackendRequest(const std::string& text) {
    try {
        // Only the parse is inside the try: a tinybind::err from it becomes the internal error,
        // while one thrown by the command lookup below reaches the caller unchanged.
        document_.reset(new tinybind::Document(tinybind::from_text, text));
    } catch (const tinybind::err&) {
        throw request_error("no XML root node in request package");
    }
    // Points into the tree that document_ owns, so it is valid only as long as this object lives,
    // as are cursors from root().
    root_ = document_->RootElement();
    if (!root_) throw request_error("no XML root node in request package");
    if (root_->ValueStr() != "request")
        throw request_error("XML root node in request must have named 'request'.");
    command_ = tinybind::get_attribute_or_empty(tinybind::child_element(root_, "command"), "value");
}

std::string BackendRequest::commandAttribute(const std::string& name) const {
    return tinybind::get_attribute_or_empty(tinybind::child_element(root_, "command"), name);
}
