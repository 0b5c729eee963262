#include "messages/MessageSets.h"

// Brazilian Portuguese error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_pt_BR(MessageMap& /*messages*/) {}
