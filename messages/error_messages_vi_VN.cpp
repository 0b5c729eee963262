#include "messages/MessageSets.h"

// Vietnamese error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_vi_VN(MessageMap& /*messages*/) {}
